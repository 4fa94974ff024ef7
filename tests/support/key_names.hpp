// Short readable names of key texts, for test cases that print their keys.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// "Left", "F1", "Ctrl+B", "Enter", "x", "code 28": one key text as a person reads it.
std::string key_name(const std::string& key);
// The names joined by " + ", a run of one key as "20 x Right".
std::string key_names(const std::vector<std::string>& keys);

}  // namespace testing_support
