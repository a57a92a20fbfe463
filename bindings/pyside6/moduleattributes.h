// What PySide6.VantrelWidgets adds to its generated classes once they exist: the library's
// constants, which the generator leaves out, and the attribute KeyDown.
#pragma once

#include <VantrelWidgets/colour.h>
#include <VantrelWidgets/runtimeerror.h>

#include <sbkpython.h>

#include <initializer_list>
#include <utility>

namespace vantrelbinding {

// What the module's initialisation returns when it fails: the generated function returns
// the module (null on failure) in older shiboken6 (6.8), and a status (-1 on failure) in
// newer ones (6.11), which initialise modules in phases.
struct InitialisationFailed {
    operator PyObject*() const { return nullptr; }
    operator int() const { return -1; }
};

inline bool setInteger(PyObject* owner, const char* name, long value)
{
    PyObject* number = PyLong_FromLong(value);
    const bool done = number && PyObject_SetAttrString(owner, name, number) == 0;
    Py_XDECREF(number);
    return done;
}

inline bool addConstants(PyObject* module)
{
    PyObject* vantrel = PyObject_GetAttrString(module, "vantrel");
    bool done = vantrel != nullptr;
    const std::initializer_list<std::pair<const char*, long>> constants = {
        {"kButtonFace", vantrel::kButtonFace},
        {"kButtonText", vantrel::kButtonText},
        {"kErrOverflow", vantrel::kErrOverflow},
        {"kErrOutOfMemory", vantrel::kErrOutOfMemory},
        {"kErrSubscriptOutOfRange", vantrel::kErrSubscriptOutOfRange},
        {"kErrObjectNotSet", vantrel::kErrObjectNotSet},
        {"kErrInvalidPicture", vantrel::kErrInvalidPicture},
        {"kErrInvalidPropertyValue", vantrel::kErrInvalidPropertyValue},
        {"kErrTypeMismatch", vantrel::kErrTypeMismatch},
        {"kErrInternal", vantrel::kErrInternal},
        {"kErrFileNotFound", vantrel::kErrFileNotFound},
        {"kErrPathFileAccess", vantrel::kErrPathFileAccess},
    };
    for (const auto& [name, value] : constants)
        done = done && setInteger(vantrel, name, value);
    Py_XDECREF(vantrel);
    return done;
}

// ctlButton.KeyDown reads as the signal of the button's relay, which _keyDownSignal gives,
// and refuses to be assigned, as PyQt6's does.
inline bool addKeyDown(PyObject* module)
{
    PyObject* button = PyObject_GetAttrString(module, "ctlButton");
    PyObject* getter = button ? PyObject_GetAttrString(button, "_keyDownSignal") : nullptr;
    PyObject* setter = getter ? PyObject_GetAttrString(button, "_assignKeyDown") : nullptr;
    PyObject* property =
        setter ? PyObject_CallFunctionObjArgs(reinterpret_cast<PyObject*>(&PyProperty_Type),
                                              getter, setter, nullptr)
               : nullptr;
    const bool done = property && PyObject_SetAttrString(button, "KeyDown", property) == 0;
    Py_XDECREF(property);
    Py_XDECREF(setter);
    Py_XDECREF(getter);
    Py_XDECREF(button);
    return done;
}

inline bool addModuleAttributes(PyObject* module)
{
    return addConstants(module) && addKeyDown(module);
}

} // namespace vantrelbinding
