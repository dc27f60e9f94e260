// Values the grid sets that the old lines had no field for come back from the file.
#include <QDir>
#include <QImage>

#include "formfile_fixture.h"

namespace {
// Each edit names a kind and a place to create it, the grid edits to make on it, and the grid rows
// whose shown values must come back after reopening.
struct Edit {
  const char* kind;
  QPoint at;
  std::function<void()> set;
  QStringList rows;
};
}  // namespace

TEST_F(GridTest, ValuesOnlyTheGridSetsComeBackFromTheFile) {
  setProjectPath(programFolder() + QStringLiteral("/proj.tqp"));
  // A real 8×8 picture is written under the program folder so the IcoHandle file editor has a file
  // to take.
  QDir().mkpath(programFolder() + QStringLiteral("/icons"));
  QImage icon(8, 8, QImage::Format_RGB32);
  icon.fill(Qt::blue);
  ASSERT_TRUE(icon.save(programFolder() + QStringLiteral("/icons/f.png")));

  const QList<Edit> edits = {
      {"Button", {10, 10},
       [&] {
         choose("Default", "True");
         choose("Cancel", "True");
         type("Color", "65280");
       },
       {"Color", "Default", "Cancel"}},
      {"ComboBox", {10, 60}, [&] { type("FontColor", "255"); }, {"FontColor"}},
      {"Image", {10, 100},
       [&] {
         choose("Transparent", "True");
         // The path is queued for the next file dialog; selecting the IcoHandle row and opening
         // its file editor consumes it.
         dialogs->push(programFolder() + QStringLiteral("/icons/f.png"));
         panel->SeleccionarFila(row("IcoHandle"));
         panel->EditorArchivo();
       },
       {"Transparent", "IcoHandle"}},
      {"TransparentFrame", {300, 10}, [&] { type("Color", "128"); }, {"Color"}},
      {"OptionButton", {10, 250}, [&] { choose("Cursor", "crHandPoint"); }, {"Cursor"}},
  };
  QList<std::pair<DesignControl*, QStringList>> shown;
  for (const Edit& e : edits) {
    DesignControl* c = create(QString::fromLatin1(e.kind), e.at);
    // set acts on the grid as it stands right after create, which shows the new control.
    e.set();
    QStringList values;
    for (const QString& r : e.rows) values << value(r);
    shown.append({c, values});
  }

  // Every control is reopened into this one new form, not into one form each.
  DesignWindow* reopened = addForm();
  for (qsizetype i = 0; i < edits.size(); ++i) {
    DesignControl* copy = reopenInto(shown[i].first, reopened);
    ASSERT_NE(copy, nullptr);
    gridState().ObjetoMostrado.clear();
    MostrarPropiedades(copy->selectionKey(), copy->tag());
    QStringList values;
    for (const QString& r : edits[i].rows) values << value(r);
    // The values are compared as the text the grid shows, and the kind is streamed so a failure
    // names its edit.
    EXPECT_EQ(values, shown[i].second) << edits[i].kind;
  }
}

// The button's font colour lives in its record; reading it back must also colour the caption.
TEST_F(GridTest, ButtonFontColourShowsOnTheButtonAfterReopening) {
  DesignControl* button = create(QStringLiteral("Button"), {10, 10});
  type("FontColor", "255");
  // Typing 255 into FontColor must already set the proxy's fore colour, so the check after
  // reopening tests the reading and not the typing.
  ASSERT_EQ(proxyColor(button, ProxyColor::Fore), 255);

  DesignControl* copy = reopenInto(button, addForm());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(proxyColor(copy, ProxyColor::Fore), 255);
}
