/*
 * Turns field values into JSON and back, and reports bad input with the path of the field that
 * held it. The shared number and reference helpers throw a FieldError with an empty path, and each
 * enclosing reader catches it and adds its own step through Within, so the path grows from the
 * inside out. The readers here parse into locals and assign the target last, so a failed read
 * leaves that value as it was. FieldReader must visit the fields before Finish is called, because
 * Finish compares the object's keys with those the visit found.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/ShortestDecimal.h"

namespace engine {

// The base class is initialised first, so the message is built from both strings before they are
// moved into the members.
FieldError::FieldError(std::string field, std::string problem)
    : std::runtime_error(field.empty() ? problem : "field '" + field + "': " + problem),
      _field(std::move(field)),
      _problem(std::move(problem)) {}

// A dot is added only between names, since an index attaches directly: "[2]" within "keys" gives
// "keys[2]", and "x" within "keys[2]" gives "keys[2].x". An empty path becomes just the outer
// name.
FieldError FieldError::Within(std::string_view outer) const {
  std::string path(outer);
  if (!_field.empty()) {
    if (_field.front() != '[') path += '.';
    path += _field;
  }
  return FieldError(std::move(path), _problem);
}

FieldReader::FieldReader(const Json& object, FieldContext& context)
    : _object(object), _context(context) {}

// Reports the first key, in object order, that is neither in _seen nor reserved. Calling it before
// the fields are visited would reject valid keys, as _seen would still be empty.
void FieldReader::Finish(std::initializer_list<std::string_view> reserved) const {
  if (!_context.rejectUnknownKeys) return;
  for (auto it = _object.begin(); it != _object.end(); ++it) {
    const std::string& key = it.key();
    auto known = [&key](std::string_view name) { return name == key; };
    if (std::any_of(_seen.begin(), _seen.end(), known)) continue;
    if (std::any_of(reserved.begin(), reserved.end(), known)) continue;
    throw FieldError(key, "no such field");
  }
}

namespace detail {

void ThrowFieldError(std::string problem) {
  throw FieldError({}, std::move(problem));
}

std::string Describe(const Json& value) {
  constexpr size_t kLongest = 40;
  if (value.is_array()) return "a list of " + std::to_string(value.size());
  if (value.is_object()) return "an object";
  // The replace handler substitutes invalid UTF-8; the default one would throw a JSON exception
  // here and hide the field error being described.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

Json FloatJson(float value) {
  // Non-finite values are written as null, like every JSON writer does.
  return ShortDouble(value);
}

double ReadNumber(const Json& value) {
  if (!value.is_number()) ThrowFieldError("expected a number, got " + Describe(value));
  return value.get<double>();
}

float ReadFloat(const Json& value) {
  double d = ReadNumber(value);
  // The range is checked while the value is still a double, because converting one beyond the
  // float range is undefined. 1e39 is refused here.
  if (std::fabs(d) > std::numeric_limits<float>::max()) {
    ThrowFieldError("number " + Describe(value) + " is out of range");
  }
  return static_cast<float>(d);
}

long long ReadInteger(const Json& value, long long min, long long max) {
  if (value.is_number_integer()) {
    // Unsigned values are compared before the signed read below, where a huge one would wrap:
    // 18446744073709551615 would turn into -1 and could pass the range test.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(max)) {
      ThrowFieldError("number " + value.dump() + " is out of range");
    }
    long long n = value.get<long long>();
    if (n < min || n > max) ThrowFieldError("number " + value.dump() + " is out of range");
    return n;
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // A float with no fraction counts as whole, so 3.0 reads as 3 while 3.5 is refused. NaN also
    // fails here, as it never equals itself.
    if (d != std::floor(d))
      ThrowFieldError("expected a whole number, got " + detail::Describe(value));
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
      ThrowFieldError("number " + value.dump() + " is out of range");
    }
    return static_cast<long long>(d);
  }
  ThrowFieldError("expected a whole number, got " + Describe(value));
}

GameObject* ResolveObjectReference(const Json& value, const FieldContext& context) {
  if (value.is_null()) return nullptr;
  // The presence of "ref" is tested before it is indexed, since indexing a const object with a
  // missing key is undefined. An object with further keys is refused too.
  if (!value.is_object() || value.size() != 1 || !value.contains("ref") ||
      !value["ref"].is_string()) {
    ThrowFieldError("expected {\"ref\": \"path\"} or null, got " + detail::Describe(value));
  }
  const std::string& path = value["ref"].get_ref<const std::string&>();
  // Null has already returned by now, so a null reference can be read without a scope, while even
  // an empty path needs one.
  if (!context.scope) ThrowFieldError("object references cannot be used here");
  if (path.empty()) return context.scope;
  Transform* found = context.scope->GetTransform().Find(path);
  if (!found) ThrowFieldError("reference to '" + path + "': no such object in this template");
  return &found->GetGameObject();
}

// Climbs from the target to the scope, collecting objects on the way, then joins their names in
// reverse. For scope A with child B and grandchild C, the chain is C, B and the path "B/C"; the
// scope itself gives "". With a null scope nothing matches and the outside form is returned.
Json ObjectReferenceJson(const GameObject* target, const FieldContext& context) {
  if (!target) return nullptr;
  std::vector<const GameObject*> chain;
  for (const Transform* t = &target->GetTransform(); t; t = t->Parent()) {
    if (&t->GetGameObject() == context.scope) {
      std::string path;
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
      }
      return Json{{"ref", path}};
    }
    chain.push_back(&t->GetGameObject());
  }
  // Outside the written tree: there is no path to it, only its identity for inspection.
  return Json{{"outside", target->Name()}, {"instanceId", target->GetInstanceID()}};
}

std::string ComponentTypeName(const std::type_info& type) {
  const ComponentType* registered = ComponentTypes::Find(type);
  // An unregistered type falls back to the implementation's own type name, which may not be
  // readable.
  return registered ? registered->name : type.name();
}

// Reads exactly `count` numbers from a list.
void ReadFloats(const Json& json, float* out, size_t count, const char* what) {
  if (!json.is_array() || json.size() != count) {
    ThrowFieldError(std::string("expected ") + what + ", got " + detail::Describe(json));
  }
  // A bad element throws after earlier ones were stored, so callers pass a local array and assign
  // their value afterwards.
  for (size_t i = 0; i < count; ++i) out[i] = ReadFloat(json[i]);
}

Json FloatList(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(FloatJson(v));
  return out;
}

}  // namespace detail

void FieldKind<Vector2>::Read(const Json& json, Vector2& value, FieldContext&) {
  float v[2];
  detail::ReadFloats(json, v, 2, "[x, y]");
  value = {v[0], v[1]};
}
Json FieldKind<Vector2>::Write(Vector2 value, FieldContext&) {
  return detail::FloatList({value.x, value.y});
}

void FieldKind<Vector3>::Read(const Json& json, Vector3& value, FieldContext&) {
  float v[3];
  detail::ReadFloats(json, v, 3, "[x, y, z]");
  value = {v[0], v[1], v[2]};
}
Json FieldKind<Vector3>::Write(Vector3 value, FieldContext&) {
  return detail::FloatList({value.x, value.y, value.z});
}

void FieldKind<Quaternion>::Read(const Json& json, Quaternion& value, FieldContext&) {
  float v[3];
  detail::ReadFloats(json, v, 3, "Euler angles [x, y, z]");
  value = Quaternion::Euler(v[0], v[1], v[2]);
}
Json FieldKind<Quaternion>::Write(Quaternion value, FieldContext&) {
  // The angles are recomputed from the quaternion, so they need not be the same three numbers that
  // were read.
  Vector3 e = value.EulerAngles();
  return detail::FloatList({e.x, e.y, e.z});
}

void FieldKind<Color>::Read(const Json& json, Color& value, FieldContext&) {
  if (json.is_string()) {
    auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed)
      detail::ThrowFieldError("expected a colour \"#rrggbb\", got " + detail::Describe(json));
    value = *parsed;
    return;
  }
  // Alpha starts at 1 and keeps that value when the list has three numbers, so [1, 0, 0] is opaque
  // red.
  float v[4] = {0, 0, 0, 1};
  // Anything but a three-element list is checked against four, so [1, 0] fails with "expected [r,
  // g, b, a], got a list of 2".
  detail::ReadFloats(json, v, json.is_array() && json.size() == 3 ? 3 : 4, "[r, g, b, a]");
  value = {v[0], v[1], v[2], v[3]};
}
Json FieldKind<Color>::Write(Color value, FieldContext&) {
  return detail::FloatList({value.r, value.g, value.b, value.a});
}

namespace {

// JSON has no infinite numbers, so two exact strings stand for them. Any other string falls
// through to ReadFloat and fails as not a number.
float ReadTangent(const Json& json) {
  if (json.is_string()) {
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return detail::ReadFloat(json);
}

Json TangentJson(float tangent) {
  // Infinity is handled before FloatJson, which would write null, a value ReadTangent refuses.
  if (std::isinf(tangent)) return tangent > 0 ? "Infinity" : "-Infinity";
  return detail::FloatJson(tangent);
}

}  // namespace

void FieldKind<Curve>::Read(const Json& json, Curve& value, FieldContext&) {
  if (!json.is_array())
    detail::ThrowFieldError("expected a list of keys, got " + detail::Describe(json));
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < json.size(); ++i) {
    const Json& key = json[i];
    try {
      if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
        detail::ThrowFieldError("expected [time, value] or [time, value, in, out], got " +
                                detail::Describe(key));
      }
      Keyframe k{detail::ReadFloat(key[0]), detail::ReadFloat(key[1])};
      // A two-element key keeps the tangents that Keyframe starts with.
      if (key.size() == 4) {
        k.inTangent = ReadTangent(key[2]);
        k.outTangent = ReadTangent(key[3]);
      }
      keys.push_back(k);
    } catch (const FieldError& e) {
      // Errors from the shape check and from the numbers both arrive with an empty path, so a
      // fault in the third key is reported at "[2]".
      throw e.Within("[" + std::to_string(i) + "]");
    }
  }
  value.SetKeys(std::move(keys));
}
// Tangents are written for each key, so a key authored as [time, value] comes back with four
// elements.
Json FieldKind<Curve>::Write(const Curve& value, FieldContext&) {
  Json out = Json::array();
  for (const Keyframe& k : value.Keys()) {
    out.push_back(Json::array({detail::FloatJson(k.time), detail::FloatJson(k.value),
                               TangentJson(k.inTangent), TangentJson(k.outTangent)}));
  }
  return out;
}

// Builds a whole new gradient instead of updating the old one: a missing "mode" means Blend, and a
// missing list means no keys of that sort. Unknown keys are refused here even when the context
// tolerates them elsewhere.
void FieldKind<Gradient>::Read(const Json& json, Gradient& value, FieldContext& context) {
  if (!json.is_object())
    detail::ThrowFieldError("expected a gradient object, got " + detail::Describe(json));
  Gradient::Mode mode = Gradient::Mode::Blend;
  std::vector<Gradient::ColorKey> colors;
  std::vector<Gradient::AlphaKey> alphas;
  for (const auto& [key, part] : json.items()) {
    if (key == "mode") {
      if (part == "Blend") {
        mode = Gradient::Mode::Blend;
      } else if (part == "Fixed") {
        mode = Gradient::Mode::Fixed;
      } else {
        throw FieldError("mode", "expected \"Blend\" or \"Fixed\", got " + detail::Describe(part));
      }
    } else if (key == "colors" || key == "alphas") {
      if (!part.is_array()) throw FieldError(key, "expected a list of [time, value]");
      for (size_t i = 0; i < part.size(); ++i) {
        const Json& entry = part[i];
        std::string where = key + "[" + std::to_string(i) + "]";
        if (!entry.is_array() || entry.size() != 2) {
          // Thrown outside the try block because the path is already complete; the handler below
          // would double it to "colors[1].colors[1]".
          throw FieldError(where, "expected [time, value], got " + detail::Describe(entry));
        }
        try {
          float time = detail::ReadFloat(entry[0]);
          if (key == "colors") {
            Color color;
            // Colours go through their own field kind, so a key may hold a hex string or a list.
            ReadValue(entry[1], color, context);
            // The JSON puts time first, but the key structs take it last.
            colors.push_back({color, time});
          } else {
            alphas.push_back({detail::ReadFloat(entry[1]), time});
          }
        } catch (const FieldError& e) {
          throw e.Within(where);
        }
      }
    } else {
      throw FieldError(key, "no such field");
    }
  }
  // The constructor sorts both lists by time and keeps the order of equal times, so keys may be
  // authored in any order.
  value = Gradient(std::move(colors), std::move(alphas), mode);
}
// Keys come out in time order, whatever order they were read in. Each colour carries its own
// alpha, but Gradient::Evaluate replaces that with the value from the alpha keys, or 1 when there
// are none.
Json FieldKind<Gradient>::Write(const Gradient& value, FieldContext& context) {
  Json colors = Json::array();
  for (const auto& k : value.ColorKeys()) {
    colors.push_back(Json::array({detail::FloatJson(k.time), WriteValue(k.color, context)}));
  }
  Json alphas = Json::array();
  for (const auto& k : value.AlphaKeys()) {
    alphas.push_back(Json::array({detail::FloatJson(k.time), detail::FloatJson(k.alpha)}));
  }
  return Json{{"mode", value.BlendMode() == Gradient::Mode::Fixed ? "Fixed" : "Blend"},
              {"colors", std::move(colors)},
              {"alphas", std::move(alphas)}};
}

}  // namespace engine
