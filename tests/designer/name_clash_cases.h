#pragma once
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Names that would make the generated source declare or define one thing twice, or take
// a word RapidQ or the generator owns: what stands in the project first, the name then
// given to a Button of form 1 (or a menu or popup item), and who the refusal names.
struct NamedObject {
  int form;
  const char* what;  // a control kind, "Form", "Menu", "MenuItem" or "PopupItem"
  const char* name;
};
struct NameClash {
  std::vector<NamedObject> standing;
  const char* name;
  const char* owner;  // the end of "The name '...' is already in use ..."
};

inline const std::vector<NameClash>& nameClashes() {
  static const std::vector<NameClash> cases = {
      // An array declares its base: beside another kind's element, a plain name or a form.
      {{{1, "Label", "Btn(2)"}}, "Btn(1)", "by Form1's Label Btn(2)"},
      {{{1, "Button", "Btn"}}, "btn(1)", "by Form1's Button Btn"},
      {{{2, "Form", "Btn"}}, "Btn(1)", "by the form Btn"},
      {{{2, "Button", "Btn(2)"}}, "Btn(3)", "by Form2's Button Btn(2)"},
      {{{2, "MenuItem", "Recent(1)"}}, "Recent", "by Form2's menu item Recent(1)"},
      // Names as typed, whatever their kind or form, any case.
      {{{2, "Label", "Total"}}, "TOTAL", "by Form2's Label Total"},
      {{{2, "Menu", "mnuFile"}}, "mnufile", "by Form2's menu mnuFile"},
      {{{1, "PopupItem", "ppmCopy"}}, "PPMCOPY", "by Form1's popup item ppmCopy"},
      // Another object's procedure: every Sub is global.
      {{}, "Form1_OnClick", "by the form Form1"},
      {{{1, "Label", "Ok"}}, "ok_OnMouseDown", "by Form1's Label Ok"},
      {{{2, "Form", "Main"}}, "Main_OnShow", "by the form Main"},
      // RapidQ's words, from the data files.
      {{}, "End", "as a RapidQ keyword"},
      {{}, "next", "as a RapidQ keyword"},
      {{}, "Print", "as a RapidQ keyword"},
      {{}, "Rem", "as a RapidQ keyword"},  // would make its declaration a comment
      {{}, "QButton", "as a RapidQ keyword"},
      {{}, "Screen", "as a RapidQ object"},
      {{}, "Application", "as a RapidQ object"},
      {{}, "ShowMessage", "as a RapidQ function"},
      {{}, "AF_INET", "as a RapidQ constant"},
      {{}, "crHourGlass", "as a RapidQ constant"},
      // The names the included library declares for the whole program.
      {{}, "Trv_GetAncestor", "by the library Tarvelle1.lib"},
      {{}, "trv_ga_root", "by the library Tarvelle1.lib"},
      {{}, "TARVELLE1_LIB", "by the library Tarvelle1.lib"},
      // The generator's own names.
      {{}, "font", "as a RapidQ object"},
      {{}, "MenuBar2", "by the generated program"},
      {{}, "i", "by the generated program"},
      {{}, "xpFl", "by the generated program"},
      {{}, "Default_Icon", "by the generated program"},
      {{}, "TrnspAbrFrm1", "by the generated program"},
      {{}, "Frm1Btn1_Bmp", "by the generated program"},
      {{}, "Frm2Image3_Bmp", "by the generated program"},
      {{}, "Form2_Icon", "by the generated program"},
  };
  return cases;
}

inline void PrintTo(const NameClash& c, std::ostream* os) { *os << c.name; }

// Test names by place in the table: the names themselves hold characters a test name cannot.
inline std::string nameClashCaseName(const ::testing::TestParamInfo<NameClash>& info) {
  return "case" + std::to_string(info.index);
}

inline QString inUseMessage(const NameClash& c) {
  return QStringLiteral("The name '") + QLatin1String(c.name) + QStringLiteral("' is already in use ") +
         QLatin1String(c.owner) + QLatin1Char('.');
}
