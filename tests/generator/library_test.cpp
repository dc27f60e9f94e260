// The library every generated program includes provides what the generated lines use
// that RapidQ itself lacks.
#include <QFile>
#include <QRegularExpression>

#include "generator/generator_fixture.h"
#include "platform/cp1252.h"
#include "project/data_files.h"

namespace {
// The block of the library that defines the type `name`.
QString typeBlock(const QString& lib, const QString& name) {
  const qsizetype start = lib.indexOf(QStringLiteral("TYPE ") + name + QStringLiteral(" EXTENDS"));
  const qsizetype end = lib.indexOf(QStringLiteral("END TYPE"), start);
  return start < 0 || end < 0 ? QString() : lib.mid(start, end - start);
}
}  // namespace

TEST_F(GeneratorTest, LibraryProvidesTheSocketNamesTheGridOffers) {
  CargarAdd004();
  const QString lib = cp1252::decode(readFile(QStringLiteral("Tarvelle1.lib")));
  const QString socket = dataFiles().PropLists.value(QStringLiteral("WINSOCK"));
  const QRegularExpression choice(QStringLiteral("\\b(AF|IPPROTO|SOCK)_[A-Z]+\\b"));
  int names = 0;
  for (auto it = choice.globalMatch(socket); it.hasNext(); ++names) {
    const QString name = it.next().captured();
    EXPECT_TRUE(lib.contains(QStringLiteral("CONST ") + name + QStringLiteral(" = "))) << qPrintable(name);
  }
  EXPECT_GE(names, 3);
}

TEST_F(GeneratorTest, LibraryClassesHaveEveryMemberTheGeneratedLinesUse) {
  DesignWindow* w = addForm();
  place(w, "HtmlViewer");
  rec(1).HtmlViewers[1].Navigate = QStringLiteral("page.htm");
  place(w, "TransparentFrame");
  const QString s = source();
  const QString lib = cp1252::decode(readFile(QStringLiteral("Tarvelle1.lib")));
  // What both classes have from the panel they extend.
  const QStringList panel = {"Parent", "Width", "Height", "Top", "Left", "Align"};
  const std::pair<const char*, const char*> objects[] = {{"Form1Html1", "QOleContainer"}, {"Form1TrnspFrm", "QGlassFrame"}};
  for (const auto& [object, type] : objects) {
    const QString block = typeBlock(lib, QString::fromLatin1(type));
    ASSERT_FALSE(block.isEmpty()) << type;
    const QRegularExpression use(QRegularExpression::escape(QString::fromLatin1(object)) + QStringLiteral("\\.(\\w+)"));
    for (auto it = use.globalMatch(s); it.hasNext();) {
      const QString member = it.next().captured(1);
      if (panel.contains(member)) continue;
      const QRegularExpression definition(QStringLiteral("\\n\\s*(SUB )?") + member + QStringLiteral("\\b"));
      const bool defined = block.contains(definition);
      EXPECT_TRUE(defined) << type << "." << qPrintable(member);
    }
  }
}

// RapidQ knows a class from its definition on: the library's classes are defined before
// any object is declared with them or any procedure uses one.
TEST_F(GeneratorTest, LibraryIsIncludedBeforeItsClassesAreUsed) {
  DesignWindow* w = addForm();
  place(w, "HtmlViewer");
  place(w, "TransparentFrame");
  const QStringList source = this->source().split(QStringLiteral("\r\n"));
  const qsizetype include = source.indexOf(QStringLiteral("$Include \"<prog>/Tarvelle1.lib\""));
  ASSERT_GE(include, 0);
  for (const char* use : {"Dim Form1Html1 As QOleContainer", "Dim Form1TrnspFrm As QGlassFrame", "Sub TrnspAbrFrm1"}) {
    const qsizetype at = source.indexOf(QString::fromLatin1(use));
    ASSERT_GE(at, 0) << use;
    EXPECT_LT(include, at) << use;
  }
}
