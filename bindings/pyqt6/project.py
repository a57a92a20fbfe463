"""The sip-build project of PyQt6.VantrelWidgets: where the library's headers and the
library itself are, and where PyQt6's own .sip files are."""

import os
import tomllib

import PyQt6
from pyqtbuild import PyQtBindings, PyQtProject
from sipbuild import Option


class VantrelWidgetsProject(PyQtProject):
    """The project that wraps libVantrelWidgets."""

    def __init__(self):
        super().__init__()
        self.bindings_factories = [VantrelWidgets]

    def apply_user_defaults(self, tool):
        # PyQt6's .sip files lie in its own package, wherever Python found it.
        bindings = os.path.join(os.path.dirname(PyQt6.__file__), 'bindings')
        self.sip_include_dirs.append(bindings)
        # The module shares PyQt6's sip module, so it is built for the ABI that PyQt6 itself
        # was built for, which differs between releases.
        if self.abi_version is None:
            self.abi_version = pyqt6_abi_version(bindings)
        super().apply_user_defaults(tool)


def pyqt6_abi_version(bindings):
    """The sip ABI that the installed PyQt6 was built for."""
    with open(os.path.join(bindings, 'QtCore', 'QtCore.toml'), 'rb') as configuration:
        return tomllib.load(configuration)['sip-abi-version']


class VantrelWidgets(PyQtBindings):
    """The bindings of the library's promised interface."""

    def __init__(self, project):
        super().__init__(project, 'VantrelWidgets')

    def get_options(self):
        options = super().get_options()
        options.append(Option('vantrel_incdir',
                help="the folder that holds VantrelWidgets/ctlbutton.h", metavar="DIR"))
        options.append(Option('vantrel_libdir',
                help="the folder that holds libVantrelWidgets", metavar="DIR"))
        options.append(Option('vantrel_rpath',
                help="the folder the module finds libVantrelWidgets in at run time",
                metavar="DIR"))
        options.append(Option('vantrel_cxxflags',
                help="compiler flags of the library's build, such as its hardening",
                metavar="FLAGS"))
        options.append(Option('vantrel_ldflags',
                help="linker flags of the library's build, such as its hardening",
                metavar="FLAGS"))
        return options

    def apply_user_defaults(self, tool):
        if self.vantrel_cxxflags is not None:
            self.extra_compile_args.extend(self.vantrel_cxxflags.split())
        if self.vantrel_ldflags is not None:
            self.extra_link_args.extend(self.vantrel_ldflags.split())
        if self.vantrel_incdir is not None:
            self.include_dirs.append(self.vantrel_incdir)
        if self.vantrel_libdir is not None:
            self.library_dirs.append(self.vantrel_libdir)
        if self.vantrel_rpath is not None:
            self.extra_link_args.append('-Wl,-rpath,' + self.vantrel_rpath)
        super().apply_user_defaults(tool)
