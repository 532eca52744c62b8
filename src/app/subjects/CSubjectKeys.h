#pragma once
// The framework's subject key range. The registry itself holds more subjects than this range
// names (see CSubjectCreator).
#include "app/subjects/ISubjectKey.h"

class CSubjectKeys : public ISubjectKey {
public:
    static constexpr int MaxSubjectCount = 128;

    int GetStartKey() const override { return 1; }
    int GetEndKey() const override { return MaxSubjectCount; }
};
