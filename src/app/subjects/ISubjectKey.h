#pragma once
// The range of subject keys a key table names.
class ISubjectKey {
public:
    virtual ~ISubjectKey() = default;
    virtual int GetStartKey() const = 0;
    virtual int GetEndKey() const = 0;
};
