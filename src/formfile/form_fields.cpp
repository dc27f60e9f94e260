/*
 * Builds the FieldSpec entries that the form-file line tables use. Each entry pairs a get, which
 * renders one place of the project as text or gives nullopt when the line's target has no such
 * place, with a set that parses text into that place and reports whether it succeeded. recordOf
 * resolves a LineTarget to its record. Proxy fields go through the design control's properties,
 * Window fields through the design window, Code fields through the project's EventCode under a key
 * built from the form and object, and Record fields through records, menus or the popup store.
 * Some fields write both the record and the proxy so the generator and the designer agree.
 */
#include "formfile/form_fields.h"

#include <QFontInfo>
#include <cmath>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "formfile/form_lists.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"

namespace formfile {

template <typename T>
T* elementAt(QList<T>& list, int index) {
  // An index out of range gives nullptr.
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

template <>
FormRec* recordOf<FormRec>(const LineTarget& t) {
  return t.formRec;
}
template <>
ControlRec* recordOf<ControlRec>(const LineTarget& t) {
  // There is no record when the target has no form, when the kind has no list, or when the index
  // is outside that list.
  QList<ControlRec>* list = t.formRec ? controlRecs(*t.formRec, t.kind) : nullptr;
  return list ? elementAt(*list, t.index) : nullptr;
}
template <>
PopupMenuProps* recordOf<PopupMenuProps>(const LineTarget& t) {
  return t.formRec ? elementAt(t.formRec->PopupMenus, t.index) : nullptr;
}
template <>
WinSockRec* recordOf<WinSockRec>(const LineTarget& t) {
  return t.formRec ? elementAt(t.formRec->WinSocks, t.index) : nullptr;
}
template <>
HtmlViewerRec* recordOf<HtmlViewerRec>(const LineTarget& t) {
  return t.formRec ? elementAt(t.formRec->HtmlViewers, t.index) : nullptr;
}
template <>
TransparentFrameRec* recordOf<TransparentFrameRec>(const LineTarget& t) {
  // The transparent frame is one record inside the form, so the index is not used.
  return t.formRec ? &t.formRec->TransparentFrame : nullptr;
}

namespace {
using Text = std::optional<QString>;

// place and shown are set after the brace initialisation, which fills only the first five fields;
// shown defaults to empty.
FieldSpec make(Place place, const char* blanks, const char* tag, Escape escape, FieldGetter get, FieldSetter set,
               const char* shown = "") {
  FieldSpec f{QLatin1String(blanks), QLatin1String(tag), escape, std::move(get), std::move(set)};
  f.place = place;
  f.shown = QLatin1String(shown);
  return f;
}

QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// Any non-zero number counts as on.
bool isOn(const QString& text) { return numericValue(text) != 0.0; }

double pixelsToTwips(Axis axis, double pixels) {
  // Left and Width use the horizontal metric, and Top and Height use the vertical one.
  const bool across = axis == Axis::Left || axis == Axis::Width;
  return pixels * (across ? ScreenMetrics::twipsPerPixelX() : ScreenMetrics::twipsPerPixelY());
}

int twipsToPixels(Axis axis, double twips) {
  const bool across = axis == Axis::Left || axis == Axis::Width;
  return across ? ScreenMetrics::twipsToPixelsX(twips) : ScreenMetrics::twipsToPixelsY(twips);
}

// The proxy keeps its position and size in twips; the file holds pixels.
double proxyTwips(const DesignControl& c, Axis axis) {
  switch (axis) {
    case Axis::Left: return c.left();
    case Axis::Top: return c.top();
    case Axis::Width: return c.widthTwips();
    case Axis::Height: return c.heightTwips();
  }
  return 0;
}

// The font of a proxy that has one, changed by `change`.
bool changeFont(const LineTarget& t, const std::function<bool(QFont&)>& change) {
  auto font = proxyFont(t.control);
  // This fails without changing the proxy when there is no font or when `change` refuses the
  // value.
  if (!font || !change(*font)) return false;
  return setProxyFont(t.control, *font);
}

QString eventKeyOf(const LineTarget& t, const QString& suffix) {
  // Example: form 2, event object "Button1" and suffix ".OnClick" give "Form2.Button1.OnClick";
  // with no event object, the key is "Form2.OnClick".
  QString key = QStringLiteral("Form") + QString::number(t.form);
  if (!t.eventObject.isEmpty()) key += QLatin1Char('.') + t.eventObject;
  return key + suffix;
}

const PopupMenuData* popupEntry(const LineTarget& t) {
  const ProjectState& s = project();
  // The popup stores are indexed by form number; a form or index out of range gives nullptr.
  if (t.form < 0 || t.form >= s.PopupMenuStores.size()) return nullptr;
  const QList<PopupMenuData>& list = s.PopupMenuStores[t.form];
  return t.index >= 0 && t.index < list.size() ? &list[t.index] : nullptr;
}
}  // namespace

FieldSpec geometry(const char* blanks, const char* tag, Axis axis) {
  return make(Place::Proxy,
      blanks, tag, Escape::None,
      [axis](const LineTarget& t) -> Text {
        if (!t.control) return std::nullopt;
        return QString::number(twipsToPixels(axis, proxyTwips(*t.control, axis)));
      },
      [axis](const LineTarget& t, const QString& text) {
        const double px = numericValue(text);
        const bool size = axis == Axis::Width || axis == Axis::Height;
        // This refuses non-finite values, magnitudes above 32767 and negative sizes; a position
        // may be negative. A refused value leaves the proxy unchanged.
        if (!t.control || !std::isfinite(px) || std::abs(px) > 32767 || (size && px < 0)) return false;
        const double twips = pixelsToTwips(axis, px);
        switch (axis) {
          case Axis::Left: t.control->setLeft(twips); break;
          case Axis::Top: t.control->setTop(twips); break;
          case Axis::Width: t.control->setWidthTwips(twips); break;
          case Axis::Height: t.control->setHeightTwips(twips); break;
        }
        return true;
      });
}

namespace {
// A number the proxy holds, read and written through its property sheet.
template <typename Read, typename Write, typename Parse>
FieldSpec proxyNumeral(const char* blanks, const char* tag, Read read, Write write, Parse parse) {
  return make(Place::Proxy,
      blanks, tag, Escape::None,
      [read](const LineTarget& t) -> Text {
        // A property the control lacks gives no line.
        const auto v = read(t.control);
        return v ? Text(QString::number(*v)) : std::nullopt;
      },
      [write, parse](const LineTarget& t, const QString& text) {
        const auto v = parse(text);
        // The value is written only when parsing succeeds; the set fails if either step fails.
        return v && write(t.control, *v);
      });
}
}  // namespace

FieldSpec proxyColorField(const char* blanks, const char* tag, ProxyColor color) {
  return proxyNumeral(
      blanks, tag, [color](const DesignControl* c) { return proxyColor(c, color); },
      [color](DesignControl* c, qint32 v) { return setProxyColor(c, color, v); }, wholeNumber32);
}

FieldSpec buttonFontColor(const char* blanks) {
  // This starts from a plain record field and then replaces its place and its set.
  FieldSpec f = recordNumber<ControlRec>(blanks, "FontClr", &ControlRec::FontColor);
  // The record is what the generator reads; the caption must show the same colour, also
  // on a button the menu-edit snapshot rebuilds.
  f.place = Place::Proxy;
  f.set = [set = f.set](const LineTarget& t, const QString& text) {
    if (!set(t, text)) return false;
    // The colour shown on the proxy is read back from the record once the record is set; success
    // depends on the record alone.
    setProxyColor(t.control, ProxyColor::Fore, recordOf<ControlRec>(t)->FontColor);
    return true;
  };
  return f;
}

FieldSpec proxyNumberField(const char* blanks, const char* tag, ProxyNumber number) {
  return proxyNumeral(
      blanks, tag, [number](const DesignControl* c) { return proxyNumber(c, number); },
      [number](DesignControl* c, int v) { return setProxyNumber(c, number, v); }, wholeNumber16);
}

FieldSpec proxyFlagField(const char* blanks, const char* tag, ProxyFlag flag) {
  return make(Place::Proxy,
      blanks, tag, Escape::None,
      [flag](const LineTarget& t) -> Text {
        const auto on = proxyFlag(t.control, flag);
        return on ? Text(flagText(*on)) : std::nullopt;
      },
      [flag](const LineTarget& t, const QString& text) { return setProxyFlag(t.control, flag, isOn(text)); });
}

FieldSpec tipField(const char* blanks, Escape escape) {
  return make(Place::Proxy,
      blanks, "Tip", escape,
      [](const LineTarget& t) -> Text { return t.control ? Text(proxyToolTip(t.control)) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        setProxyToolTip(t.control, text);
        // Success is reported only when there is a control.
        return t.control != nullptr;
      },
      "Hint");
}

FieldSpec captionField(const char* blanks) {
  return make(Place::Proxy,
      blanks, "String", Escape::Text,
      [](const LineTarget& t) -> Text {
        // Controls without a caption give no line, and setting one fails.
        return t.control && t.control->hasCaption() ? Text(t.control->caption()) : std::nullopt;
      },
      [](const LineTarget& t, const QString& text) {
        if (!t.control || !t.control->hasCaption()) return false;
        t.control->setCaption(text);
        return true;
      },
      "Caption");
}

FieldSpec textField(const char* blanks) {
  return make(Place::Proxy,
      blanks, "String", Escape::Text,
      [](const LineTarget& t) -> Text { return t.control && t.control->hasText() ? Text(t.control->text()) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        // Controls without a text give no line, and setting one fails.
        if (!t.control || !t.control->hasText()) return false;
        t.control->setText(text);
        return true;
      },
      "Text");
}

FieldSpec fontName(const char* blanks) {
  return make(Place::Proxy,
      blanks, "FontName", Escape::Plain,
      [](const LineTarget& t) -> Text {
        const auto f = proxyFont(t.control);
        return f ? Text(f->family()) : std::nullopt;
      },
      [](const LineTarget& t, const QString& text) {
        // Any family text is accepted whenever the control has a font.
        return changeFont(t, [&text](QFont& f) {
          f.setFamily(text);
          return true;
        });
      },
      "Font");
}

FieldSpec fontSize(const char* blanks) {
  return make(Place::Proxy,
      blanks, "FontSize", Escape::None,
      [](const LineTarget& t) -> Text {
        const auto f = proxyFont(t.control);
        if (!f) return std::nullopt;
        // Qt gives -1 for a font sized in pixels, so the size is then taken from the font as it
        // resolves.
        const double points = f->pointSizeF() > 0 ? f->pointSizeF() : QFontInfo(*f).pointSizeF();
        // A form file holds whole points; the menu-edit snapshot keeps a size such as 10.5.
        if (t.mode == Mode::Snapshot) return QString::number(points);
        // Halves round to even: 10.5 gives 10, and 11.5 gives 12.
        return QString::number(ScreenMetrics::roundHalfEven(points));
      },
      [](const LineTarget& t, const QString& text) {
        const double points = numericValue(text);
        return changeFont(t, [points](QFont& f) {
          // Sizes that are non-finite, zero or less, or above 1638 are refused, and the font stays
          // unchanged.
          if (!std::isfinite(points) || points <= 0 || points > 1638) return false;
          f.setPointSizeF(points);
          return true;
        });
      });
}

namespace {
FieldSpec fontStyle(const char* blanks, const char* tag, bool (QFont::*get)() const, void (QFont::*set)(bool)) {
  return make(Place::Proxy,
      blanks, tag, Escape::None,
      [get](const LineTarget& t) -> Text {
        const auto f = proxyFont(t.control);
        return f ? Text(flagText(((*f).*get)())) : std::nullopt;
      },
      [set](const LineTarget& t, const QString& text) {
        const bool on = isOn(text);
        return changeFont(t, [set, on](QFont& f) {
          (f.*set)(on);
          return true;
        });
      });
}
}  // namespace

FieldSpec fontBold(const char* blanks) { return fontStyle(blanks, "FontBold", &QFont::bold, &QFont::setBold); }
FieldSpec fontItalic(const char* blanks) {
  return fontStyle(blanks, "FontItalic", &QFont::italic, &QFont::setItalic);
}

FieldSpec checkedField(const char* blanks) {
  return make(Place::Proxy,
      blanks, "Checked", Escape::None,
      [](const LineTarget& t) -> Text {
        // Only check boxes and option buttons produce a Checked line.
        const bool checkable = t.control && (t.kind == ControlKind::CheckBox || t.kind == ControlKind::OptionButton);
        return checkable ? Text(flagText(t.control->value())) : std::nullopt;
      },
      [](const LineTarget& t, const QString& text) {
        ControlRec* r = recordOf<ControlRec>(t);
        if (!t.control || !r) return false;
        const bool on = isOn(text);
        t.control->setValue(on);
        // The proxy and the record are set together so they agree; the record stores 1 or 0.
        r->Checked = on ? 1 : 0;
        return true;
      });
}

FieldSpec labelWordWrap(const char* blanks) {
  // The label's word wrap is carried under the tag "Icon".
  return make(Place::Proxy,
      blanks, "Icon", Escape::None,
      [](const LineTarget& t) -> Text {
        const auto on = proxyFlag(t.control, ProxyFlag::WordWrap);
        // A line is produced only when both the proxy flag and the record exist.
        return on && recordOf<ControlRec>(t) ? Text(flagText(*on)) : std::nullopt;
      },
      [](const LineTarget& t, const QString& text) {
        ControlRec* r = recordOf<ControlRec>(t);
        const auto v = wholeNumber16(text);
        if (!r || !v) return false;
        // The record keeps the number as given, while the proxy takes any non-zero value as on:
        // "2" stores 2 and turns wrapping on.
        r->WordWrap = *v;
        return setProxyFlag(t.control, ProxyFlag::WordWrap, *v != 0);
      });
}

FieldSpec eventField(const char* blanks, const char* tag, const QString& suffix, Escape escape) {
  FieldSpec f = make(Place::Code,
      blanks, tag, escape,
      [suffix](const LineTarget& t) -> Text { return project().EventCode.value(eventKeyOf(t, suffix)); },
      [suffix](const LineTarget& t, const QString& text) {
        project().EventCode.set(eventKeyOf(t, suffix), text);
        // Storing code under its key never fails.
        return true;
      });
  // The shown name is the suffix without its dot: ".OnClick" gives "OnClick".
  f.shown = suffix.mid(1);
  return f;
}

FieldSpec formCaption(const char* blanks) {
  return make(Place::Window,
      blanks, "String", Escape::Text,
      [](const LineTarget& t) -> Text { return t.window ? Text(t.window->windowTitle()) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        if (t.window) t.window->setWindowTitle(text);
        return t.window != nullptr;
      },
      "Caption");
}

FieldSpec formColor(const char* blanks) {
  return make(Place::Window,
      blanks, "Color", Escape::None,
      [](const LineTarget& t) -> Text { return t.window ? Text(QString::number(formBackColor(t.window))) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        // The form colour is parsed as a 32-bit whole number.
        const auto v = wholeNumber32(text);
        if (!t.window || !v) return false;
        setFormBackColor(t.window, *v);
        return true;
      });
}

FieldSpec recordItemsField(const char* blanks) {
  FieldSpec f = recordText<ControlRec>(blanks, "Items", &ControlRec::Items, Escape::Items);
  f.shown = QStringLiteral("AddItems");
  f.set = [set = f.set](const LineTarget& t, const QString& text) {
    bool whole = true;
    const auto items = recordItemList(text, &whole);
    // A list that cannot be read whole refuses the line.
    if (!whole) return false;
    // When there is no list to store, the record is left as it is, and success depends only on the
    // record existing.
    return items ? set(t, *items) : recordOf<ControlRec>(t) != nullptr;
  };
  return f;
}

FieldSpec popupItems(const char* blanks) {
  FieldSpec f = make(Place::Record,
      blanks, "Items", Escape::None, [](const LineTarget& t) -> Text { return popupItemList(popupEntry(t)); },
      [](const LineTarget& t, const QString& text) {
        const auto items = parsePopupItemList(text);
        // A list that fails to parse, or a form or index below 1, refuses the line and leaves the
        // store unchanged.
        if (!items || t.form < 1 || t.index < 1) return false;
        popupStore(t.form, t.index) = *items;
        return true;
      },
      "AddItems");
  f.formFileOnly = true;
  f.captionList = true;
  return f;
}

FieldSpec menuTitle(const char* blanks) {
  return make(Place::Record,
      blanks, "String", Escape::Plain, [](const LineTarget& t) -> Text { return t.menu ? Text(t.menu->title) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        if (t.menu) t.menu->title = text;
        return t.menu != nullptr;
      },
      "Caption");
}

FieldSpec menuItems(const char* blanks) {
  FieldSpec f = make(Place::Record,
      blanks, "Items", Escape::None,
      [](const LineTarget& t) -> Text { return t.menu ? Text(menuList(t.menu->captions)) : std::nullopt; },
      [](const LineTarget& t, const QString& text) {
        const auto captions = parseMenuList(text);
        // Both a menu and a readable caption list are needed before the captions are replaced.
        if (!t.menu || !captions) return false;
        t.menu->captions = *captions;
        return true;
      },
      "Caption");
  f.captionList = true;
  return f;
}

}  // namespace formfile
