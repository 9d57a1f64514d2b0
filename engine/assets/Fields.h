#pragma once
// Authored fields. A component, data asset or plain record declares its fields once:
//
//   template <typename Visitor>
//   void Fields(Visitor& v) {
//     v("speed", speed);
//     v("target", target);
//   }
//
// and that one declaration serves loading from JSON (FieldReader), writing JSON for saving and
// inspection (FieldWriter) and deep copies (FieldCopier). Each field's type picks its JSON form
// through FieldKind<T>; the kinds here are numbers, booleans, strings, named enums, vectors,
// colours, curves, gradients, lists, ordered dictionaries, nested records and references to
// objects and components. Data-asset and template references add their kinds in their headers.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Curve.h"
#include "engine/assets/Gradient.h"
#include "engine/assets/SerializedDictionary.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

using Json = nlohmann::ordered_json;

class AssetLibrary;

// A field that could not be read. `Field()` is the dotted path of the field inside the value
// being read ("fireRate.curve[2]"), `Problem()` what is wrong with it.
class FieldError : public std::runtime_error {
 public:
  FieldError(std::string field, std::string problem);
  const std::string& Field() const { return _field; }
  const std::string& Problem() const { return _problem; }
  // The same problem one level further out: `outer` is prepended to the field path.
  FieldError Within(std::string_view outer) const;

 private:
  std::string _field;
  std::string _problem;
};

// What reading and writing need from their surroundings.
struct FieldContext {
  // Templates reject keys that match no field; save records ignore them.
  bool rejectUnknownKeys = true;
  // Resolves data-asset and template references; without one they fail to read.
  AssetLibrary* assets = nullptr;
  // Object references are paths of child names from this object (read) or to it (write).
  GameObject* scope = nullptr;
};

// Source object to copied object, for the references inside a copied tree.
using CopyMap = std::unordered_map<const Object*, Object*>;

template <typename T>
struct FieldKind;

namespace detail {
[[noreturn]] void ThrowFieldError(std::string problem);
// A short description of a value for messages: scalars as written, lists and objects by kind.
std::string Describe(const Json& value);
// The shortest decimal form that reads back as the same float, so 0.1f is written as 0.1.
Json FloatJson(float value);
double ReadNumber(const Json& value);
// A number within the float range.
float ReadFloat(const Json& value);
long long ReadInteger(const Json& value, long long min, long long max);
GameObject* ResolveObjectReference(const Json& value, const FieldContext& context);
Json ObjectReferenceJson(const GameObject* target, const FieldContext& context);
// Registered name of a component type, for messages.
std::string ComponentTypeName(const std::type_info& type);
}  // namespace detail

template <typename T>
void ReadValue(const Json& json, T& value, FieldContext& context) {
  FieldKind<T>::Read(json, value, context);
}
template <typename T>
Json WriteValue(const T& value, FieldContext& context) {
  return FieldKind<T>::Write(value, context);
}
template <typename T>
void CopyValue(T& to, const T& from, const CopyMap& map) {
  if constexpr (requires { FieldKind<T>::Copy(to, from, map); }) {
    FieldKind<T>::Copy(to, from, map);
  } else {
    to = from;
  }
}

// Fills declared fields from a JSON object. Missing keys leave a field as it is.
class FieldReader {
 public:
  FieldReader(const Json& object, FieldContext& context);

  template <typename T>
  void operator()(std::string_view name, T& value) {
    auto it = _object.find(std::string(name));
    if (it == _object.end()) return;
    _seen.push_back(name);
    try {
      ReadValue(*it, value, _context);
    } catch (const FieldError& e) {
      throw e.Within(name);
    }
  }
  // After visiting: throws for a key that matched no field (when the context rejects them).
  // `reserved` keys belong to the caller (a component's "type").
  void Finish(std::initializer_list<std::string_view> reserved = {}) const;

 private:
  const Json& _object;
  FieldContext& _context;
  std::vector<std::string_view> _seen;
};

template <typename T>
concept HasFields = requires(T& t, FieldReader& r) {
  t.Fields(r);
};

// Writes declared fields into a JSON object, in declaration order.
class FieldWriter {
 public:
  FieldWriter(Json& object, FieldContext& context) : _object(object), _context(context) {}

  template <typename T>
  void operator()(std::string_view name, const T& value) {
    _object[std::string(name)] = WriteValue(value, _context);
  }

 private:
  Json& _object;
  FieldContext& _context;
};

// Copies fields from another instance of the same type: first collect the source's fields with
// FieldAddresses, then visit the destination with a FieldCopier over them. Both visits walk the
// same declaration, so the n-th address always has the n-th field's type.
class FieldAddresses {
 public:
  template <typename T>
  void operator()(std::string_view, const T& value) {
    addresses.push_back(&value);
  }
  std::vector<const void*> addresses;
};

class FieldCopier {
 public:
  FieldCopier(const std::vector<const void*>& from, const CopyMap& map) : _from(from), _map(map) {}

  template <typename T>
  void operator()(std::string_view, T& value) {
    CopyValue(value, *static_cast<const T*>(_from[_next++]), _map);
  }

 private:
  const std::vector<const void*>& _from;
  const CopyMap& _map;
  size_t _next = 0;
};

// Copies every declared field of `from` into `to` (same type).
template <typename T>
void CopyFields(T& to, const T& from, const CopyMap& map) {
  FieldAddresses addresses;
  const_cast<T&>(from).Fields(addresses);
  FieldCopier copier(addresses.addresses, map);
  to.Fields(copier);
}

// --- Field kinds ---------------------------------------------------------------------------

template <>
struct FieldKind<bool> {
  static void Read(const Json& json, bool& value, FieldContext&) {
    if (!json.is_boolean())
      detail::ThrowFieldError("expected true or false, got " + detail::Describe(json));
    value = json.get<bool>();
  }
  static Json Write(bool value, FieldContext&) { return value; }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldKind<T> {
  static void Read(const Json& json, T& value, FieldContext&) {
    // Unsigned 64-bit fields read up to the largest long long.
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    constexpr auto kLimit = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    value =
        static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(),
                                           static_cast<long long>(kMax < kLimit ? kMax : kLimit)));
  }
  static Json Write(T value, FieldContext&) { return value; }
};

template <>
struct FieldKind<float> {
  static void Read(const Json& json, float& value, FieldContext&) {
    value = detail::ReadFloat(json);
  }
  static Json Write(float value, FieldContext&) { return detail::FloatJson(value); }
};

template <>
struct FieldKind<double> {
  static void Read(const Json& json, double& value, FieldContext&) {
    value = detail::ReadNumber(json);
  }
  static Json Write(double value, FieldContext&) { return value; }
};

template <>
struct FieldKind<std::string> {
  static void Read(const Json& json, std::string& value, FieldContext&) {
    if (!json.is_string())
      detail::ThrowFieldError("expected a string, got " + detail::Describe(json));
    value = json.get<std::string>();
  }
  static Json Write(const std::string& value, FieldContext&) { return value; }
};

template <NamedEnum E>
struct FieldKind<E> {
  static void Read(const Json& json, E& value, FieldContext&) {
    if (!json.is_string())
      detail::ThrowFieldError("expected a name, got " + detail::Describe(json));
    auto found = EnumFromName<E>(json.get<std::string>());
    if (!found) detail::ThrowFieldError("unknown name '" + json.get<std::string>() + "'");
    value = *found;
  }
  static Json Write(E value, FieldContext&) {
    std::string_view name = EnumToName(value);
    if (name.empty()) return static_cast<long long>(value);
    return std::string(name);
  }
};

template <>
struct FieldKind<Vector2> {
  static void Read(const Json& json, Vector2& value, FieldContext& context);
  static Json Write(Vector2 value, FieldContext& context);
};
template <>
struct FieldKind<Vector3> {
  static void Read(const Json& json, Vector3& value, FieldContext& context);
  static Json Write(Vector3 value, FieldContext& context);
};
// Rotations are authored as Euler angles in degrees.
template <>
struct FieldKind<Quaternion> {
  static void Read(const Json& json, Quaternion& value, FieldContext& context);
  static Json Write(Quaternion value, FieldContext& context);
};
// "#rrggbb", "#rrggbbaa", "#rgb" or [r, g, b] / [r, g, b, a] in [0, 1].
template <>
struct FieldKind<Color> {
  static void Read(const Json& json, Color& value, FieldContext& context);
  static Json Write(Color value, FieldContext& context);
};
// A list of keys, each [time, value] or [time, value, inTangent, outTangent]; an infinite
// tangent (a step) is written "Infinity" or "-Infinity".
template <>
struct FieldKind<Curve> {
  static void Read(const Json& json, Curve& value, FieldContext& context);
  static Json Write(const Curve& value, FieldContext& context);
};
// {"mode": "Blend" | "Fixed", "colors": [[time, colour], ...], "alphas": [[time, alpha], ...]}
template <>
struct FieldKind<Gradient> {
  static void Read(const Json& json, Gradient& value, FieldContext& context);
  static Json Write(const Gradient& value, FieldContext& context);
};

template <typename T>
struct FieldKind<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& value, FieldContext& context) {
    if (!json.is_array()) detail::ThrowFieldError("expected a list, got " + detail::Describe(json));
    std::vector<T> items(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      try {
        ReadValue(json[i], items[i], context);
      } catch (const FieldError& e) {
        throw e.Within("[" + std::to_string(i) + "]");
      }
    }
    value = std::move(items);
  }
  static Json Write(const std::vector<T>& value, FieldContext& context) {
    Json out = Json::array();
    for (const T& item : value) out.push_back(WriteValue(item, context));
    return out;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], map);
  }
};

// {"keys": [...], "values": [...]}, paired index by index.
template <typename K, typename V>
struct FieldKind<SerializedDictionary<K, V>> {
  static void Read(const Json& json, SerializedDictionary<K, V>& value, FieldContext& context) {
    if (!json.is_object()) {
      detail::ThrowFieldError("expected {\"keys\": [...], \"values\": [...]}, got " +
                              detail::Describe(json));
    }
    std::vector<K> keys;
    std::vector<V> values;
    if (json.contains("keys")) ReadPart(json["keys"], "keys", keys, context);
    if (json.contains("values")) ReadPart(json["values"], "values", values, context);
    if (keys.size() != values.size()) {
      detail::ThrowFieldError("there are " + std::to_string(keys.size()) + " keys and " +
                              std::to_string(values.size()) +
                              " values after deserialization. Make sure that both key and value "
                              "types are serializable.");
    }
    SerializedDictionary<K, V> result;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!result.TryAdd(keys[i], std::move(values[i]))) {
        detail::ThrowFieldError("An item with the same key has already been added. Key: " +
                                WriteValue(keys[i], context).dump());
      }
    }
    value = std::move(result);
  }
  static Json Write(const SerializedDictionary<K, V>& value, FieldContext& context) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [k, v] : value) {
      keys.push_back(WriteValue(k, context));
      values.push_back(WriteValue(v, context));
    }
    return Json{{"keys", std::move(keys)}, {"values", std::move(values)}};
  }
  static void Copy(SerializedDictionary<K, V>& to, const SerializedDictionary<K, V>& from,
                   const CopyMap& map) {
    to.Pairs().resize(from.Count());
    for (size_t i = 0; i < from.Count(); ++i) {
      CopyValue(to.Pairs()[i].first, from.Pairs()[i].first, map);
      CopyValue(to.Pairs()[i].second, from.Pairs()[i].second, map);
    }
  }

 private:
  template <typename X>
  static void ReadPart(const Json& json, std::string_view name, std::vector<X>& out,
                       FieldContext& context) {
    try {
      ReadValue(json, out, context);
    } catch (const FieldError& e) {
      throw e.Within(name);
    }
  }
};

// A nested record with its own declaration: a JSON object.
template <HasFields T>
struct FieldKind<T> {
  static void Read(const Json& json, T& value, FieldContext& context) {
    if (!json.is_object())
      detail::ThrowFieldError("expected an object, got " + detail::Describe(json));
    FieldReader reader(json, context);
    value.Fields(reader);
    reader.Finish();
  }
  static Json Write(const T& value, FieldContext& context) {
    Json out = Json::object();
    FieldWriter writer(out, context);
    const_cast<T&>(value).Fields(writer);
    return out;
  }
  static void Copy(T& to, const T& from, const CopyMap& map) { CopyFields(to, from, map); }
};

// References to objects of the same tree: {"ref": "Child/Grandchild"} ("" is the root itself)
// or null. A component reference names the object; its first component of the field's type is
// the target.
template <typename T>
requires std::is_base_of_v<Object, T>
struct FieldKind<Handle<T>> {
  static void Read(const Json& json, Handle<T>& value, FieldContext& context) {
    GameObject* object = detail::ResolveObjectReference(json, context);
    if constexpr (std::is_same_v<T, GameObject>) {
      value = object;
    } else {
      T* component = object ? object->GetComponent<T>() : nullptr;
      if (object && !component) {
        const std::string& path = json["ref"].get_ref<const std::string&>();
        detail::ThrowFieldError((path.empty() ? "the root" : "object '" + path + "'") + " has no " +
                                detail::ComponentTypeName(typeid(T)) + " component");
      }
      value = component;
    }
  }
  static Json Write(const Handle<T>& value, FieldContext& context) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return detail::ObjectReferenceJson(value.Get(), context);
    } else {
      T* target = value.Get();
      return detail::ObjectReferenceJson(target ? &target->GetGameObject() : nullptr, context);
    }
  }
  // A reference into the copied tree follows the copy; one outside it keeps its target.
  static void Copy(Handle<T>& to, const Handle<T>& from, const CopyMap& map) {
    T* target = from.Get();
    auto it = target ? map.find(target) : map.end();
    to = it != map.end() ? static_cast<T*>(it->second) : target;
  }
};

}  // namespace engine
