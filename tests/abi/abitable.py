#!/usr/bin/env python3
"""The layout and signature table of the promised interface, read from its headers.

abidiff compares what the library's debugging information says; its XML round trip lets a
changed return type or a changed class layout pass. This table closes that gap: clang reads
the installed headers as a program that includes them does and writes, one line each,
  record  every class and struct they define, with sizeof, alignof and its bases
  field   every data member, with its type (its offset follows from the record's size)
  function every public or protected function and every virtual one, with its mangled name
           and its full type, return type included
  alias, enum, value  the type aliases, enumerations and constants
so that any such change shows as a changed line.

  abitable.py (--check|--store) TABLE --clang CLANG --include DIR[:DIR...] HEADER...
"""
import argparse
import concurrent.futures
import difflib
import json
import os
import re
import subprocess
import sys
import tempfile

FUNCTION_KINDS = {"CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
                  "CXXConversionDecl", "FunctionDecl"}


def parse_arguments():
    parser = argparse.ArgumentParser()
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", metavar="TABLE")
    mode.add_argument("--store", metavar="TABLE")
    parser.add_argument("--clang", required=True)
    parser.add_argument("--include", required=True, help="include folders, joined with : or ;")
    parser.add_argument("headers", nargs="+")
    return parser.parse_args()


def top_level_names(headers):
    """Filters for clang's dump: 'ns::' for each namespace the headers open, and the name of
    each class they define outside a namespace."""
    filters = set()
    for header in headers:
        depth = 0
        for line in open(header, encoding="utf-8"):
            opened = re.match(r"namespace (\w+) \{", line)
            if opened:
                filters.add(opened.group(1) + "::")
                depth += 1
            elif re.match(r"\}\s*(//.*)?$", line):
                depth -= 1
            elif depth == 0:
                defined = re.match(r"(?:class|struct) (?:VANTRELWIDGETS_EXPORT )?(\w+)[^;]*$", line)
                if defined:
                    filters.add(defined.group(1))
    return sorted(filters)


class Clang:
    def __init__(self, compiler, includes, headers):
        self.compiler = compiler
        self.includes = [flag for folder in includes for flag in ("-I", folder)]
        self.source = "".join(f'#include "{header}"\n' for header in headers)

    def run(self, extra_source, flags):
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as unit:
            unit.write(self.source + extra_source)
        try:
            command = [self.compiler, "-std=c++20", "-fPIC", "-fsyntax-only", *self.includes,
                       *flags, unit.name]
            done = subprocess.run(command, capture_output=True, text=True)
        finally:
            os.unlink(unit.name)
        if done.returncode != 0:
            sys.exit(f"clang could not read the headers:\n{done.stderr}")
        return done.stdout

    def declarations(self, name_filter):
        text = self.run("", ["-Xclang", "-ast-dump=json", "-Xclang",
                             f"-ast-dump-filter={name_filter}"])
        decoder = json.JSONDecoder()
        at = text.find("{")
        while at >= 0:
            node, end = decoder.raw_decode(text, at)
            yield node
            at = text.find("{", end)

    def layouts(self, records):
        checks = "".join(f"static_assert(sizeof({name}) > 0);\n" for name in records)
        text = self.run(checks, ["-Xclang", "-fdump-record-layouts-simple"])
        found = {}
        for block in text.split("*** Dumping AST Record Layout")[1:]:
            named = re.search(r"Type: (?:class |struct |union )?(.+)", block)
            if named and named.group(1) in records:
                size = int(re.search(r"\n  Size:(\d+)", block).group(1)) // 8
                align = int(re.search(r"\n  Alignment:(\d+)", block).group(1)) // 8
                offsets = re.search(r"FieldOffsets: \[([^\]]*)\]", block).group(1)
                found[named.group(1)] = f"sizeof {size}, alignof {align}, field bits [{offsets}]"
        return found


def literal_value(node):
    for inner in node.get("inner", []):
        if "value" in inner:
            return inner["value"]
        value = literal_value(inner)
        if value is not None:
            return value
    return None


def enumerators(node):
    """Each enumerator's name and value; one without an initializer follows the one before."""
    value = -1
    for constant in node.get("inner", []):
        if constant["kind"] != "EnumConstantDecl":
            continue
        written = literal_value(constant)
        value = int(written) if written is not None else value + 1
        yield constant["name"], value


class Table:
    def __init__(self):
        self.lines = set()
        self.records = []

    def add_declaration(self, node, scope, access):
        kind = node["kind"]
        if node.get("isImplicit") or access == "private" and kind != "FieldDecl" \
                and not node.get("virtual"):
            return
        name = scope + node.get("name", "(anonymous)")
        if kind == "NamespaceDecl":
            self.add_members(node, name + "::", "public")
        elif kind == "CXXRecordDecl" and node.get("completeDefinition"):
            bases = ", ".join(f"{b['access']} {b['type']['qualType']}" for b in node.get("bases", []))
            self.records.append(name)
            self.lines.add(f"record {name} : {bases}")
            default = "public" if node.get("tagUsed") in ("struct", "union") else "private"
            self.add_members(node, name + "::", default)
        elif kind == "FieldDecl":
            self.lines.add(f"field {name}: {node['type']['qualType']}")
        elif kind in FUNCTION_KINDS:
            marks = [access]
            if node.get("virtual"):
                marks.append("virtual")
            if node.get("pure"):
                marks.append("pure")
            if node.get("storageClass") == "static":
                marks.append("static")
            if node.get("explicitlyDeleted"):
                marks.append("deleted")
            self.lines.add(f"function {name}: {node['type']['qualType']} "
                           f"[{' '.join(marks)}] {node.get('mangledName', '')}")
        elif kind in ("TypeAliasDecl", "TypedefDecl"):
            self.lines.add(f"alias {name} = {node['type'].get('desugaredQualType', node['type']['qualType'])}")
        elif kind == "EnumDecl":
            underlying = node.get("fixedUnderlyingType", {}).get("qualType", "")
            constants = ", ".join(f"{constant}={value}" for constant, value in enumerators(node))
            self.lines.add(f"enum {name} : {underlying} {{{constants}}}")
        elif kind == "VarDecl":
            self.lines.add(f"value {name}: {node['type']['qualType']} = {literal_value(node)}")

    def add_members(self, node, scope, access):
        for member in node.get("inner", []):
            if member["kind"] == "AccessSpecDecl":
                access = member["access"]
            else:
                self.add_declaration(member, scope, access)


def build_table(arguments):
    headers = [os.path.realpath(h) for h in arguments.headers]
    clang = Clang(arguments.clang, re.split("[:;]", arguments.include), headers)
    names = top_level_names(headers)
    classes = {name for name in names if not name.endswith("::")}
    # A filter matches every name that contains it: one run serves its longer namesakes.
    filters = [name for name in names
               if not any(other != name and other in name for other in names)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        dumps = dict(zip(filters, pool.map(lambda f: list(clang.declarations(f)), filters)))
    table = Table()
    seen = set()
    for name_filter, nodes in dumps.items():
        namespace = name_filter if name_filter.endswith("::") else ""
        for node in nodes:
            place = node.get("loc", {}).get("file") or node.get("loc", {}).get(
                "expansionLoc", {}).get("file")
            if node["id"] in seen or place is None or os.path.realpath(place) not in headers:
                continue
            if not namespace and node.get("name") not in classes:
                continue
            seen.add(node["id"])
            table.add_declaration(node, namespace, "public")
    layouts = clang.layouts(table.records)
    for record in table.records:
        table.lines.add(f"layout {record}: {layouts[record]}")
    return sorted(table.lines)


def main():
    arguments = parse_arguments()
    lines = build_table(arguments)
    if arguments.store:
        with open(arguments.store, "w", encoding="utf-8") as stored:
            stored.write("".join(line + "\n" for line in lines))
        print(f"stored the promised interface's table ({len(lines)} lines) in {arguments.store}")
        return 0
    if not os.path.exists(arguments.check):
        print(f"no table is stored at {arguments.check}: build the target abi_store", file=sys.stderr)
        return 1
    stored = open(arguments.check, encoding="utf-8").read().splitlines()
    sys.stdout.writelines(line + "\n" for line in difflib.unified_diff(
        stored, lines, "stored", "built", lineterm="", n=0))
    # A line the build lacks is a declaration removed or changed; new lines are additions.
    if set(stored) - set(lines):
        print("the promised interface changed: programs built against the stored table break;"
              " keep the old interface, or move the SOVERSION and store the new table",
              file=sys.stderr)
        return 1
    added = len(set(lines) - set(stored))
    print(f"the promised interface matches its stored table ({len(stored)} lines"
          + (f", {added} added)" if added else ")"))
    return 0

if __name__ == "__main__":
    sys.exit(main())
