#pragma once
// Fills the subject registry at start-up and sets the game clock's zero point; its object
// survives scene loads. A second creator starts the registry and the clock afresh.
#include "platform/scene/Component.h"

class CSubjectCreator : public platform::Component {
public:
    // More than CSubjectKeys names: the keys above the game's own are free for other uses.
    static constexpr int SubjectCount = 256;

    void Awake() override;
};
