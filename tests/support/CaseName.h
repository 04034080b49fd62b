#pragma once

#include <string>

#include <gtest/gtest.h>

// Names the instances of a table of cases after their `name` field.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
