// What the generated source can declare: a name and nothing after it, and an array
// element's number no larger than a control index.
#include <gtest/gtest.h>

#include "project/reserved_names.h"
#include "support/test_env.h"

TEST(ObjectName, IsTheWholeTextAndAnElementsNumberFitsAControlIndex) {
  const struct {
    QString name;
    bool element;
    bool declarable;
  } cases[] = {
      {"b1", false, true},
      {"_b1", false, true},
      {"Btn(2)", true, true},
      {"Btn(0)", true, true},  // RapidQ's arrays begin at 0
      {"Btn(32767)", true, true},
      {"Btn(2)", false, false},
      // A line end after the name or the element is no part of either.
      {"b1\n", false, false},
      {"b1\n", true, false},
      {"Btn(2)\n", true, false},
      {"b1\r\n", false, false},
      {"\nb1", false, false},
      // The program dimensions the array up to its largest element.
      {"Btn(32768)", true, false},
      {"c(2147483647)", true, false},
      {"c(99999999999999999999)", true, false},
      {"c()", true, false},
      {"c(-1)", true, false},
      {"c(1)(2)", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isObjectName(c.name, c.element), c.declarable) << c.name.toStdString() << " element " << c.element;
}

TEST(ObjectName, TheGeneratorsOwnNamesAreWholeNamesToo) {
  EXPECT_EQ(reservedNameOwner("Default_Icon"), QString("by the generated program"));
  EXPECT_EQ(reservedNameOwner("Default_Icon\n"), QString());
  EXPECT_EQ(reservedNameOwner("Form2_Icon\n"), QString());
}
