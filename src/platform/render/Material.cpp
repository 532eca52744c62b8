/*
 * Keeps a material's named values in two small lists searched by hashed id, beside its shader and
 * main texture. Named setters check the name, hash it and pass on to the private overloads, which
 * update or append an entry. Each change of a drawn value raises the revision that renderers
 * compare, so new code that writes such a member must raise it too.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

namespace {

// Float and colour properties live in lists of the same shape: {Id, Name, Value}.
template <class Property>
const Property* FindProperty(const std::vector<Property>& properties, int id) {
    // The pointer returned points into the vector, so it holds only until a property is next
    // added.
    for (const Property& p : properties) {
        if (p.Id == id) return &p;
    }
    return nullptr;
}

// A property set by id alone takes its name from the first call that gives one.
template <class Property, class Value>
void SetProperty(std::vector<Property>& properties, int id, std::string_view name,
                 const Value& value) {
    // Updating in place keeps one entry per id, which FindProperty relies on as it stops at the
    // first match.
    for (Property& p : properties) {
        if (p.Id != id) continue;
        p.Value = value;
        if (p.Name.empty()) p.Name = std::string(name);
        return;
    }
    properties.push_back(Property{id, std::string(name), value});
}

// Reads a list of {"Name", "Value"} entries; one without a name is reported and skipped.
template <class Value, class Set>
void ReadPropertyList(FieldReader& f, std::string_view field, const char* kind, Value absent,
                      Set set) {
    f.ReadArray(field, [&](FieldReader& entry, std::size_t) {
        std::string name;
        // An entry without a "Value" keeps this default: 0 for floats, opaque white for colours.
        Value value = absent;
        entry.Read("Name", name);
        entry.Read("Value", value);
        if (name.empty()) {
            entry.ReportError("Name", std::string("a ") + kind + " property needs a name");
            return;
        }
        set(name, value);
    });
}

}  // namespace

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
    // Raised even when the value set equals the old one; the two are not compared.
    ++revision_;
    SetProperty(floats_, id, name, value);
}

float Material::GetFloat(int id) const {
    const FloatProperty* p = FindProperty(floats_, id);
    return p ? p->Value : 0.0f;
}

void Material::SetColor(int id, std::string_view name, const Vec4& color) {
    ++revision_;
    SetProperty(colors_, id, name, color);
}

Vec4 Material::GetColor(int id) const {
    const ColorProperty* p = FindProperty(colors_, id);
    return p ? p->Value : Vec4(1.0f);
}

bool Material::HasProperty(int id) const {
    // These two count as present even on a material where neither was ever set, since both have
    // getters with defaults.
    if (id == NameHash(MainTextureName) || id == NameHash(MainColorName)) return true;
    return FindProperty(floats_, id) || FindProperty(colors_, id);
}

void Material::ReadFields(FieldReader& f) {
    f.Read("Name", name_);
    f.Read("Shader", shader_);
    // Starts from the current colour, so content without "Color" keeps it, or stores white on a
    // new material.
    Vec4 color = Color();
    f.Read("Color", color);
    SetColor(color);
    f.Read("Texture", main_texture_);
    f.Read("TextureOffset", main_texture_offset_);
    f.Read("TextureScale", main_texture_scale_);
    ReadPropertyList(f, "Floats", "float", 0.0f,
                     [this](std::string_view name, float value) { SetFloat(name, value); });
    // Read after "Color", so an entry named "_Color" in this list overrides that field.
    ReadPropertyList(f, "Colors", "colour", Vec4(1.0f),
                     [this](std::string_view name, const Vec4& value) { SetColor(name, value); });
    // The shader and texture fields above were written directly, without their setters, so this
    // one step stands for them all.
    ++revision_;
}

}  // namespace platform
