/*
 * Maps the grid's property names onto the typed proxy property calls, so a control's look can be
 * read and written as QVariants. Each name is tried against the flag, number and colour names in
 * turn, then Font, then Picture. The typed call's per-kind check then decides whether anything is
 * read or set.
 */
#include "designer/proxy_sheet.h"

#include <QFont>
#include <optional>

#include "designer/design_control.h"
#include "designer/proxy_properties.h"
#include "designer/picture_file.h"

namespace {
template <typename T>
QVariant variantOf(const std::optional<T>& v) {
  // An empty optional, meaning the kind lacks the property, becomes an invalid QVariant.
  return v ? QVariant::fromValue(*v) : QVariant();
}

std::optional<ProxyFlag> flagNamed(const QString& name) {
  if (name == QLatin1String("WordWrap")) return ProxyFlag::WordWrap;
  if (name == QLatin1String("Stretch")) return ProxyFlag::Stretch;
  return std::nullopt;
}

std::optional<ProxyNumber> numberNamed(const QString& name) {
  if (name == QLatin1String("BorderStyle")) return ProxyNumber::BorderStyle;
  if (name == QLatin1String("Appearance")) return ProxyNumber::Appearance;
  return std::nullopt;
}

std::optional<ProxyColor> colorNamed(const QString& name) {
  if (name == QLatin1String("BackColor")) return ProxyColor::Back;
  if (name == QLatin1String("ForeColor")) return ProxyColor::Fore;
  return std::nullopt;
}
}  // namespace

QVariant proxySheetValue(const DesignControl& control, const QString& name) {
  if (const auto f = flagNamed(name)) return variantOf(proxyFlag(&control, *f));
  if (const auto n = numberNamed(name)) return variantOf(proxyNumber(&control, *n));
  if (const auto c = colorNamed(name)) return variantOf(proxyColor(&control, *c));
  if (name == QLatin1String("Font")) return variantOf(proxyFont(&control));
  return {};
}

void setProxySheetValue(DesignControl& control, const QString& name, const QVariant& value) {
  // An invalid value, which proxySheetValue gives for a property the source lacks, is ignored, so
  // copying it changes nothing.
  if (!value.isValid()) return;
  if (const auto f = flagNamed(name)) {
    setProxyFlag(&control, *f, value.toBool());
  } else if (const auto n = numberNamed(name)) {
    setProxyNumber(&control, *n, value.toInt());
  } else if (const auto c = colorNamed(name)) {
    setProxyColor(&control, *c, qint32(value.toInt()));
  } else if (name == QLatin1String("Font")) {
    setProxyFont(&control, value.value<QFont>());
  } else if (name == QLatin1String("Picture")) {
    // A path that fails to load leaves the current picture in place.
    if (const auto picture = loadPicture(value.toString())) control.setPicture(*picture);
  }
}
