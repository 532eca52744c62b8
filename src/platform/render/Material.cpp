#include "platform/render/Material.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

int Material::PropertyToId(std::string_view name) { return NameHash(name); }

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    ++revision_;
}

void Material::SetMainTexture(std::string texture) {
    main_texture_ = std::move(texture);
    ++revision_;
}

void Material::SetMainTextureOffset(const Vec2& offset) {
    main_texture_offset_ = offset;
    ++revision_;
}

void Material::SetMainTextureScale(const Vec2& scale) {
    main_texture_scale_ = scale;
    ++revision_;
}

bool Material::HasName(std::string_view property_name, const char* kind) const {
    if (!property_name.empty()) return true;
    Log::Error("material '" + name_ + "': a " + kind + " property needs a name; not set");
    return false;
}

void Material::SetFloat(std::string_view name, float value) {
    if (HasName(name, "float")) SetFloat(PropertyToId(name), name, value);
}

void Material::SetColor(std::string_view name, const Vec4& color) {
    if (HasName(name, "colour")) SetColor(PropertyToId(name), name, color);
}

void Material::SetFloat(int id, std::string_view name, float value) {
    ++revision_;
    for (FloatProperty& p : floats_) {
        if (p.Id != id) continue;
        p.Value = value;
        if (p.Name.empty()) p.Name = std::string(name);
        return;
    }
    floats_.push_back(FloatProperty{id, std::string(name), value});
}

float Material::GetFloat(int id) const {
    for (const FloatProperty& p : floats_) {
        if (p.Id == id) return p.Value;
    }
    return 0.0f;
}

void Material::SetColor(int id, std::string_view name, const Vec4& color) {
    ++revision_;
    for (ColorProperty& p : colors_) {
        if (p.Id != id) continue;
        p.Value = color;
        if (p.Name.empty()) p.Name = std::string(name);
        return;
    }
    colors_.push_back(ColorProperty{id, std::string(name), color});
}

Vec4 Material::GetColor(int id) const {
    for (const ColorProperty& p : colors_) {
        if (p.Id == id) return p.Value;
    }
    return Vec4(1.0f);
}

bool Material::HasProperty(int id) const {
    if (id == NameHash(MainTextureName) || id == NameHash(MainColorName)) return true;
    for (const FloatProperty& p : floats_) {
        if (p.Id == id) return true;
    }
    for (const ColorProperty& p : colors_) {
        if (p.Id == id) return true;
    }
    return false;
}

void Material::ReadFields(FieldReader& f) {
    f.Read("Name", name_);
    f.Read("Shader", shader_);
    Vec4 color = Color();
    f.Read("Color", color);
    SetColor(color);
    f.Read("Texture", main_texture_);
    f.Read("TextureOffset", main_texture_offset_);
    f.Read("TextureScale", main_texture_scale_);
    f.ReadArray("Floats", [this](FieldReader& entry, std::size_t) {
        std::string name;
        float value = 0.0f;
        entry.Read("Name", name);
        entry.Read("Value", value);
        if (name.empty()) {
            entry.ReportError("Name", "a float property needs a name");
            return;
        }
        SetFloat(name, value);
    });
    f.ReadArray("Colors", [this](FieldReader& entry, std::size_t) {
        std::string name;
        Vec4 value{1.0f};
        entry.Read("Name", name);
        entry.Read("Value", value);
        if (name.empty()) {
            entry.ReportError("Name", "a colour property needs a name");
            return;
        }
        SetColor(name, value);
    });
    ++revision_;
}

}  // namespace platform
