"""Reads a workbook with openpyxl and recalculates its formulas as a spreadsheet program would.

    xlsx_eval.py WORKBOOK [Sheet!A1=NUMBER ...]

Each NUMBER replaces that cell's content before the recalculation, as a user typing it would.
Prints one line per filled cell, tab-separated:
    cell  Sheet!A1  content  number-format  bold(0/1)  recalculated  cached-result
then "name  NAME  Sheet!$B$8" per defined name and "chart  Sheet  kind  values  categories"
per chart. Numbers are printed with repr, so that nothing is lost.

The evaluator knows what the workbook's formulas use: + - * /, comparisons, IF, AND, ROUND,
INT, SUM, SUMIF and SUBTOTAL(9, ...). ROUND works as spreadsheet programs do: on the value's
15 significant digits, halves away from zero (also for negative values); INT rounds down.
"""

import math
import re
import sys
from decimal import ROUND_HALF_UP, Decimal

import openpyxl

TOKEN = re.compile(
    r"\s*(?:(?P<num>\d+(?:\.\d*)?(?:[eE][-+]?\d+)?)"
    r"|(?P<str>\"[^\"]*\")"
    r"|(?P<ref>(?:[A-Za-z_][A-Za-z0-9_]*!)?\$?[A-Z]{1,3}\$?\d+(?::\$?[A-Z]{1,3}\$?\d+)?(?![A-Za-z0-9_(]))"
    r"|(?P<func>[A-Za-z_][A-Za-z0-9_.]*)\("
    r"|(?P<name>[A-Za-z_][A-Za-z0-9_.]*)"
    r"|(?P<op><>|>=|<=|[-+*/(),<>=]))"
)


def tokens(formula):
    pos, out = 0, []
    text = formula.strip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise ValueError("cannot read formula at: " + text[pos:])
        kind = m.lastgroup
        out.append((kind, m.group(kind)))
        pos = m.end()
    return out


def col_number(letters):
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n


def col_letters(n):
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def split_cell(ref):
    m = re.fullmatch(r"\$?([A-Z]+)\$?(\d+)", ref)
    return col_number(m.group(1)), int(m.group(2))


def excel_round(x, places):
    if x is None:
        x = 0.0
    d = Decimal(format(float(x), ".15g"))
    return float(d.quantize(Decimal(1).scaleb(-int(places)), rounding=ROUND_HALF_UP))


def number(v):
    if v is None or v == "":
        return 0.0
    if isinstance(v, bool):
        return 1.0 if v else 0.0
    return float(v)


class Book:
    def __init__(self, path, overrides):
        self.wb = openpyxl.load_workbook(path)
        self.cached = openpyxl.load_workbook(path, data_only=True)
        self.names = {}
        self.name_texts = {}
        for dn in self.wb.defined_names.definedName:
            sheet, cell = dn.attr_text.split("!")
            self.names[dn.name] = (sheet, cell.replace("$", ""))
            self.name_texts[dn.name] = dn.attr_text
        self.content = {}
        for ws in self.wb.worksheets:
            for row in ws.iter_rows():
                for c in row:
                    if c.value is not None:
                        self.content[(ws.title, c.coordinate)] = c.value
        for sheet_cell, value in overrides:
            self.content[sheet_cell] = value
        self.memo = {}

    def cell(self, sheet, ref):
        key = (sheet, ref.replace("$", ""))
        if key in self.memo:
            return self.memo[key]
        v = self.content.get(key)
        if isinstance(v, str) and v.startswith("="):
            v = Formula(self, sheet, v[1:]).value()
        self.memo[key] = v
        return v

    def cells(self, sheet, ref):
        """The cells of a range, row by row, as (sheet, coordinate) keys."""
        first, _, last = ref.replace("$", "").partition(":")
        last = last or first
        c1, r1 = split_cell(first)
        c2, r2 = split_cell(last)
        return [(sheet, col_letters(c) + str(r)) for r in range(r1, r2 + 1) for c in range(c1, c2 + 1)]


class Formula:
    def __init__(self, book, sheet, text):
        self.book, self.sheet = book, sheet
        self.toks = tokens(text)
        self.i = 0

    def value(self):
        v = self.compare()
        if self.i != len(self.toks):
            raise ValueError("unread tokens: %r" % (self.toks[self.i:],))
        return v

    def peek(self):
        return self.toks[self.i] if self.i < len(self.toks) else (None, None)

    def take(self, op=None):
        t = self.peek()
        if op is not None and t[1] != op:
            raise ValueError("expected %s, found %r" % (op, t))
        self.i += 1
        return t

    def compare(self):
        a = self.additive()
        while self.peek()[1] in ("<", ">", "=", "<>", "<=", ">="):
            op = self.take()[1]
            b = self.additive()
            x, y = number(a), number(b)
            a = {"<": x < y, ">": x > y, "=": x == y, "<>": x != y, "<=": x <= y, ">=": x >= y}[op]
        return a

    def additive(self):
        a = self.term()
        while self.peek()[1] in ("+", "-"):
            op = self.take()[1]
            b = self.term()
            a = number(a) + number(b) if op == "+" else number(a) - number(b)
        return a

    def term(self):
        a = self.unary()
        while self.peek()[1] in ("*", "/"):
            op = self.take()[1]
            b = self.unary()
            a = number(a) * number(b) if op == "*" else number(a) / number(b)
        return a

    def unary(self):
        if self.peek()[1] == "-":
            self.take()
            return -number(self.unary())
        if self.peek()[1] == "+":
            self.take()
        return self.primary()

    def primary(self):
        kind, text = self.take()
        if kind == "num":
            return float(text)
        if kind == "str":
            return text[1:-1]
        if kind == "op" and text == "(":
            v = self.compare()
            self.take(")")
            return v
        if kind == "ref":
            sheet, _, ref = text.rpartition("!")
            sheet = sheet or self.sheet
            if ":" in ref:
                return ("range", sheet, ref)
            return self.book.cell(sheet, ref)
        if kind == "name":
            sheet, ref = self.book.names[text]
            return self.book.cell(sheet, ref)
        if kind == "func":
            return self.call(text.upper())
        raise ValueError("unexpected %r" % text)

    def args(self):
        out = []
        if self.peek()[1] == ")":
            self.take()
            return out
        while True:
            out.append(self.compare())
            if self.take()[1] == ")":
                return out

    def values(self, arg):
        if isinstance(arg, tuple) and arg[0] == "range":
            return [(k, self.book.cell(*k)) for k in self.book.cells(arg[1], arg[2])]
        return [(None, arg)]

    def call(self, name):
        a = self.args()
        if name == "IF":
            return a[1] if number(a[0]) else (a[2] if len(a) > 2 else False)
        if name == "AND":
            return all(number(x) for x in a)
        if name == "ROUND":
            return excel_round(number(a[0]), number(a[1]))
        if name == "INT":
            return float(math.floor(number(a[0])))
        if name == "SUM":
            return sum(number(v) for arg in a for _, v in self.values(arg) if not isinstance(v, str))
        if name == "SUMIF":
            keys = self.values(a[0])
            sums = self.values(a[2])
            return sum(
                number(v)
                for (_, k), (_, v) in zip(keys, sums)
                if isinstance(k, str) and k.lower() == str(a[1]).lower() and not isinstance(v, str)
            )
        if name == "SUBTOTAL":
            if number(a[0]) != 9:
                raise ValueError("SUBTOTAL(%r) unknown" % a[0])
            total = 0.0
            for arg in a[1:]:
                for key, v in self.values(arg):
                    raw = self.book.content.get(key) if key else None
                    if isinstance(raw, str) and "SUBTOTAL(" in raw.upper():
                        continue
                    if not isinstance(v, str):
                        total += number(v)
            return total
        raise ValueError("function %s unknown" % name)


def shown(v):
    if v is None:
        return ""
    if isinstance(v, bool):
        return "TRUE" if v else "FALSE"
    if isinstance(v, (int, float)):
        return repr(float(v))
    return str(v)


def main():
    path = sys.argv[1]
    overrides = []
    for arg in sys.argv[2:]:
        where, _, value = arg.partition("=")
        sheet, _, ref = where.partition("!")
        overrides.append(((sheet, ref), float(value)))
    book = Book(path, overrides)
    out = []
    for ws in book.wb.worksheets:
        cached = book.cached[ws.title]
        for row in ws.iter_rows():
            for c in row:
                if c.value is None:
                    continue
                key = (ws.title, c.coordinate)
                content = book.content[key]
                out.append(
                    "\t".join(
                        [
                            "cell",
                            ws.title + "!" + c.coordinate,
                            shown(content),
                            c.number_format,
                            "1" if c.font and c.font.b else "0",
                            shown(book.cell(ws.title, c.coordinate)),
                            shown(cached[c.coordinate].value),
                        ]
                    )
                )
    for name, text in sorted(book.name_texts.items()):
        out.append("\t".join(["name", name, text]))
    for ws in book.wb.worksheets:
        for chart in ws._charts:
            for s in chart.series:
                values = s.val.numRef.f if s.val and s.val.numRef else ""
                cats = s.cat.strRef.f if s.cat and s.cat.strRef else (s.cat.numRef.f if s.cat and s.cat.numRef else "")
                out.append("\t".join(["chart", ws.title, chart.tagname + ":" + str(getattr(chart, "barDir", "")), values, cats]))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
