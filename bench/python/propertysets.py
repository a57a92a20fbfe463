#!/usr/bin/env python3
"""The cost of a call through the Python bindings: 10,000 sets of a marquee's ScrollRate from
Python against the same from C++, through the setter and through setProperty, in one run.
Prints each side's median nanoseconds per set and the ratio Python / C++.

    propertysets.py CPP-PROGRAM        (PYTEST_QT_API names the binding, pyqt6 by default)
"""

import os
import statistics
import subprocess
import sys
import time

SETS = 10000
RUNS = 7

API = os.environ.get("PYTEST_QT_API", "pyqt6")
if API == "pyqt6":
    from PyQt6 import QtWidgets, VantrelWidgets
elif API == "pyside6":
    from PySide6 import QtWidgets, VantrelWidgets
else:
    sys.exit(f"no bindings of the controls for {API}")


def median_ns_per_set(set_value):
    runs = []
    for _ in range(RUNS):
        start = time.perf_counter_ns()
        for i in range(SETS):
            set_value(100 + (i & 1))
        runs.append((time.perf_counter_ns() - start) / SETS)
    return statistics.median(runs)


def main():
    cpp = dict(line.split() for line in subprocess.run(
        [sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines())
    app = QtWidgets.QApplication(sys.argv[:1])
    display = VantrelWidgets.marquee.Display()
    python = {
        "setter": median_ns_per_set(display.setScrollRate),
        "setProperty": median_ns_per_set(lambda value: display.setProperty("ScrollRate", value)),
    }
    for way, ns in python.items():
        print(f"{way:12} C++ {float(cpp[way]):8.1f} ns  Python {ns:8.1f} ns  "
              f"Python / C++ {ns / float(cpp[way]):6.1f}")
    del display, app


if __name__ == "__main__":
    main()
