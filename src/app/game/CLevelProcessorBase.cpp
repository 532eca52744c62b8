/*
 * Publishes the processor that awoke last as the shared Instance.
 */
#include "app/game/CLevelProcessorBase.h"

void CLevelProcessorBase::Awake() { Instance = platform::Ref<CLevelProcessorBase>(this); }
