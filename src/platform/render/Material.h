#pragma once
// A material: a shader name, the main colour and texture (name, offset, scale), and named float
// and colour properties such as "_Dissolve". Renderers share materials through
// std::shared_ptr<Material>; copying a Material makes an independent instance. Properties are
// addressed by name or by PropertyToId(name), which is the same stable hash as the animator's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/NameHash.h"
#include "platform/core/Math.h"

namespace platform {

class FieldReader;

class Material {
public:
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";

    explicit Material(std::string name = "Material", std::string shader = "Lit");

    static int PropertyToId(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);

    // The main colour is the colour property "_Color".
    Vec4 Color() const { return GetColor(NameHash(MainColorName)); }
    void SetColor(const Vec4& color) { SetColor(NameHash(MainColorName), MainColorName, color); }

    // The main texture, "_MainTex": a texture name (empty = none), its offset and its scale.
    const std::string& MainTexture() const { return main_texture_; }
    void SetMainTexture(std::string texture);
    Vec2 MainTextureOffset() const { return main_texture_offset_; }
    void SetMainTextureOffset(const Vec2& offset);
    Vec2 MainTextureScale() const { return main_texture_scale_; }
    void SetMainTextureScale(const Vec2& scale);

    // Float properties; a property the material lacks reads 0. An empty name is refused (logged).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { SetFloat(id, {}, value); }
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    float GetFloat(int id) const;

    // Colour properties; a property the material lacks reads opaque white. An empty name is
    // refused (logged).
    void SetColor(std::string_view name, const Vec4& color);
    void SetColor(int id, const Vec4& color) { SetColor(id, {}, color); }
    Vec4 GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    Vec4 GetColor(int id) const;

    // Whether the material has the property: a float or colour set on it, or "_MainTex".
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    bool HasProperty(int id) const;

    struct FloatProperty {
        int Id = 0;
        std::string Name;  // empty when set by id alone
        float Value = 0.0f;
    };
    struct ColorProperty {
        int Id = 0;
        std::string Name;
        Vec4 Value{1.0f};
    };
    const std::vector<FloatProperty>& FloatProperties() const { return floats_; }
    const std::vector<ColorProperty>& ColorProperties() const { return colors_; }

    // Grows by one on every change, so a renderer can tell when to upload again.
    std::uint64_t Revision() const { return revision_; }

    // Content form: "Name", "Shader", "Color", "Texture", "TextureOffset", "TextureScale",
    // "Floats": [{"Name", "Value"}], "Colors": [{"Name", "Value"}].
    void ReadFields(FieldReader& fields);

private:
    void SetFloat(int id, std::string_view name, float value);
    void SetColor(int id, std::string_view name, const Vec4& color);
    bool HasName(std::string_view property_name, const char* kind) const;

    std::string name_;
    std::string shader_;
    std::string main_texture_;
    Vec2 main_texture_offset_{0.0f};
    Vec2 main_texture_scale_{1.0f};
    std::vector<FloatProperty> floats_;
    std::vector<ColorProperty> colors_;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
