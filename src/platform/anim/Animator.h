#pragma once
// Named animation parameters (bool, float, int, trigger) that procedural poses read, addressed by
// name or by StringToHash(name). Setting an unknown parameter creates it with that type; reading
// an unknown one answers the type's default (false, 0) without complaint, so a pose may read
// parameters nobody has set yet. Using a parameter as another type than it has is reported on
// the error log and ignored.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;

    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;

    // A trigger stays set until a pose consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool IsTriggerSet(int hash) const;
    // True once per SetTrigger: answers whether it was set and clears it.
    bool ConsumeTrigger(int hash);

    bool HasParameter(int hash) const { return Find(hash) != nullptr; }
    std::size_t ParameterCount() const { return parameters_.size(); }

    // Playback rate that poses apply to their own time; 1 = normal.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // The controller (pose set) the renderer should use; a plain name.
    const std::string& Controller() const { return controller_; }
    void SetController(std::string name) { controller_ = std::move(name); }

    // Fields: "Speed", "Controller", and "Parameters": [{"Name", "Type" (Bool, Float, Int,
    // Trigger), "Default"}].
    void ReadFields(FieldReader& fields) override;

private:
    struct Parameter {
        int Hash = 0;
        std::string Name;  // empty when created by hash alone
        AnimatorParameterType Type = AnimatorParameterType::Float;
        float FloatValue = 0.0f;
        int IntValue = 0;
        bool BoolValue = false;
    };

    const Parameter* Find(int hash) const;
    Parameter* Find(int hash);
    // The parameter to write, created when missing; null (and reported) on a type mismatch.
    Parameter* ForWrite(int hash, std::string_view name, AnimatorParameterType type);
    // The same by name; null (and reported) for an empty name.
    Parameter* ForWriteByName(std::string_view name, AnimatorParameterType type);
    // The parameter to read; null when missing or (reported) of another type.
    const Parameter* ForRead(int hash, AnimatorParameterType type) const;
    std::string Describe(const Parameter& p) const;

    std::vector<Parameter> parameters_;
    float speed_ = 1.0f;
    std::string controller_;
};

const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace platform
