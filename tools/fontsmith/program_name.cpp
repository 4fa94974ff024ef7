// The one name fontsmith's messages use, set once by main.
#include "program_name.hpp"

#include <utility>

namespace fontsmith {
namespace {

std::string& stored_name() {
  static std::string name = "fontsmith";
  return name;
}

}  // namespace

const std::string& program_name() {
  return stored_name();
}

void set_program_name(std::string name) {
  stored_name() = std::move(name);
}

}  // namespace fontsmith
