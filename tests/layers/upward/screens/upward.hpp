// A screen that reaches up into the program layer: the include check refuses it.
#pragma once

#include "program/program.hpp"
