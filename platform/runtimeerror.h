#pragma once

#include <QString>
#include <VantrelWidgets/vantrelwidgets_export.h>
#include <stdexcept>

/// \file
/// Numbered errors that an operation raises to its caller unless it handles them.
namespace vantrel {

/// A number out of its type's range, such as a twips value beyond 32 bits ("Overflow").
inline constexpr int kErrOverflow = 6;
/// Memory for an image or a file could not be had ("Out of memory").
inline constexpr int kErrOutOfMemory = 7;
/// An index outside an array, such as a theme file's 1001st image ("Subscript out of range").
inline constexpr int kErrSubscriptOutOfRange = 9;
/// No object where one is needed, such as a null PicturePtr ("Object variable not set").
inline constexpr int kErrObjectNotSet = 91;
/// Bytes that are no picture the bitmap reader can decode ("Invalid picture").
inline constexpr int kErrInvalidPicture = 481;
/// A value a property does not take ("Invalid property value"), such as text written to
/// a control's StoredSet that holds no stored set.
inline constexpr int kErrInvalidPropertyValue = 380;
/// A value of the wrong kind, such as text that is no number ("Type mismatch").
inline constexpr int kErrTypeMismatch = 13;
/// A failure inside the library that no other number describes ("Internal error").
inline constexpr int kErrInternal = 51;
/// A file that does not exist ("File not found").
inline constexpr int kErrFileNotFound = 53;
/// A file that cannot be opened, read or written ("Path/File access error").
inline constexpr int kErrPathFileAccess = 75;

/// A numbered error, raised as an exception; what() is its description.
class VANTRELWIDGETS_EXPORT RuntimeError : public std::runtime_error {
public:
    /// The error with its number and a description; an empty description stands for the
    /// number's standard one (see describeError).
    explicit RuntimeError(int number, const QString& description = {});

    /// The error's number, such as kErrOverflow.
    int number() const { return m_number; }
    /// What went wrong, as a message box shows it.
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

/// The standard description of an error number, as a message box shows it.
VANTRELWIDGETS_EXPORT QString describeError(int number);

} // namespace vantrel
