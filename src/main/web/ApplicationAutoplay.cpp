// The page's stand-in for src/main/ApplicationAutoplay.cpp: a page has no command line to ask for
// --autoplay or --report, so it watches no level and plays no bot, and their code stays out of it.
#include "main/Application.h"

void Application::StartWatchingAndBot(platform::World& /*world*/) {}

void Application::FinishWatchingAndBot(platform::World& /*world*/) {}
