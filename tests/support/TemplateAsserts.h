#pragma once
// Checks on authored templates against what a live tree dumps.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Fields.h"

namespace testing_support {

// Every authored key of `authored` (a template node) comes back in `dumped` with its value, down
// the whole tree; `path` names the node in failure messages.
inline void ExpectAuthoredValuesIn(const engine::Json& authored, const engine::Json& dumped,
                                   const std::string& path) {
  SCOPED_TRACE(path);
  const engine::Json& components = authored.value("components", engine::Json::array());
  ASSERT_EQ(components.size(), dumped["components"].size());
  for (size_t i = 0; i < components.size(); ++i) {
    for (const auto& [key, value] : components[i].items()) {
      EXPECT_EQ(dumped["components"][i][key], value) << components[i]["type"] << "." << key;
    }
  }
  const engine::Json& children = authored.value("children", engine::Json::array());
  ASSERT_EQ(children.size(), dumped["children"].size());
  for (size_t i = 0; i < children.size(); ++i) {
    ExpectAuthoredValuesIn(children[i], dumped["children"][i],
                           path + "/" + children[i].value("name", std::string("GameObject")));
  }
}

}  // namespace testing_support
