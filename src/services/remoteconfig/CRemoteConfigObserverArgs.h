#pragma once
// The record published on RemoteConfigDataLoaded: the experiment the loaded configuration
// belongs to.
#include <string>

#include "app/subjects/CObserverArgs.h"

class CRemoteConfigObserverArgs : public CObserverArgs {
public:
    std::string ExperimentName;
};
