#pragma once
// Records lifecycle and tick calls as "name.Hook" strings, so a test can compare the order.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace testing_support {

struct CallLog {
  std::vector<std::string> calls;
  void Add(const std::string& who, const char* what) { calls.push_back(who + "." + what); }
  void Clear() { calls.clear(); }
};

// Logs every hook it receives under a label.
class Recorder : public engine::Component {
 public:
  Recorder(CallLog& log, std::string label) : _log(log), _label(std::move(label)) {}
  void Awake() override { _log.Add(_label, "Awake"); }
  void OnEnable() override { _log.Add(_label, "OnEnable"); }
  void Start() override { _log.Add(_label, "Start"); }
  void FixedUpdate() override { _log.Add(_label, "FixedUpdate"); }
  void Update() override { _log.Add(_label, "Update"); }
  void LateUpdate() override { _log.Add(_label, "LateUpdate"); }
  void OnDisable() override { _log.Add(_label, "OnDisable"); }
  void OnDestroy() override { _log.Add(_label, "OnDestroy"); }

 private:
  CallLog& _log;
  std::string _label;
};

}  // namespace testing_support
