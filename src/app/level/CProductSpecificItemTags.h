#pragma once
// Object tags of the luggage run: the level's pieces and what the runner and conveyors recognise.
#include <string>

#include "app/level/CItemTags.h"

class CProductSpecificItemTags : public CItemTags {
public:
    static inline const std::string Spline = "Spline";
    static inline const std::string Player = "Player";
    static inline const std::string Luggage = "Luggage";
    static inline const std::string PackableItem = "PackableItem";
    static inline const std::string Obstacle = "Obstacle";
    static inline const std::string FinishConveyer = "Finish";
    static inline const std::string Enviroment = "Enviroment";
};
