#pragma once

#include <QByteArray>
#include <QString>
#include <VantrelWidgets/propertybag.h>
#include <VantrelWidgets/runtimeerror.h>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <cstdint>
#include <vector>

/// \file
/// The on-disk form of a window's controls and their stored property sets: indented
/// JSON, one value per line, pictures as PNG in base64 lines, so that a person can
/// read a form file and a change to one property shows as a change of a few lines.
namespace platform {

/// The error text that holds no form, or no stored set, raises.
inline constexpr int kErrInvalidFileFormat = 321;

/// One control placed on a form: its class, its instance name, its position and size
/// in twips, the HIMETRIC extent a stored set records, and its stored properties.
struct StoredControl {
    /// The control's class name, such as "ctlButton".
    QString className;
    /// The instance name, such as "ctlButton1".
    QString name;
    /// Left edge in twips from the form's client area.
    std::int32_t left = 0;
    /// Top edge in twips from the form's client area.
    std::int32_t top = 0;
    /// Width in twips.
    std::int32_t width = 0;
    /// Height in twips.
    std::int32_t height = 0;
    /// Width in HIMETRIC, as the stored set records it.
    std::int32_t extentX = 0;
    /// Height in HIMETRIC, as the stored set records it.
    std::int32_t extentY = 0;
    /// The control's stored property set.
    vantrel::PropertyBag properties;

    /// Equal when every member is equal.
    bool operator==(const StoredControl&) const = default;
};

/// A form: its name and the controls placed on it, in their order.
struct StoredForm {
    /// The form's name, such as "Form1".
    QString name;
    /// The controls on the form.
    std::vector<StoredControl> controls;

    /// Equal when the names are equal and so are the controls, in the same order.
    bool operator==(const StoredForm&) const = default;
};

/// The form as text: indented JSON, one value per line, pictures as PNG in base64 lines.
VANTRELWIDGETS_PRIVATE_EXPORT QByteArray formToText(const StoredForm& form);

/// The form that formToText wrote.
/// Raises kErrInvalidFileFormat, with a description naming what is wrong, for text
/// that is not a form written by formToText.
VANTRELWIDGETS_PRIVATE_EXPORT StoredForm formFromText(const QByteArray& text);

/// Writes the form to a file, as formToText writes it.
/// Replaces the file only once the whole form is written, so a failed save leaves the
/// previous file as it was; a failure raises kErrPathFileAccess.
VANTRELWIDGETS_PRIVATE_EXPORT void saveFormFile(const QString& path, const StoredForm& form);

/// Reads a form file that saveFormFile wrote.
/// Raises kErrFileNotFound for a missing file, kErrPathFileAccess for one that cannot
/// be read and kErrInvalidFileFormat for one that holds no form.
VANTRELWIDGETS_PRIVATE_EXPORT StoredForm loadFormFile(const QString& path);

/// One control's stored set on its own, in the same text form as a form file's
/// properties, for hosts that keep each control's set in a file of their own kind.
VANTRELWIDGETS_PRIVATE_EXPORT QByteArray propertiesToText(const vantrel::PropertyBag& properties);
/// The stored set that propertiesToText wrote.
/// Raises kErrInvalidFileFormat for text that is not a set written by propertiesToText.
VANTRELWIDGETS_PRIVATE_EXPORT vantrel::PropertyBag propertiesFromText(const QByteArray& text);

} // namespace platform
