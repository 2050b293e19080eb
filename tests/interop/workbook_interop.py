"""The red-line table's workbook as LibreOffice sees it: tszRedLCoordTable exports a red line
(one cell edited in the grid first), LibreOffice (headless) converts the workbook to CSV, and the
texts and numbers must come back as the grid held them; the sheet's cells holding values must be
numbers, the others texts.

Usage: workbook_interop.py ZELKOVA MODULE_FOLDER
"""
import csv
import os
import re
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "module_tables"))
from redline_cases import drawing  # noqa: E402
from harness import Case, expect, main  # noqa: E402

RED_LINE = ([(512.341, 345.678), (600.5, 345.678), (600.5, 410.25)], True)
EXPECTED = [
    ["工程名称:      红线坐标表", "", ""],
    ["序号", "X坐标", "Y坐标"],
    ["1", "345.678", "512.341"],
    ["2", "007", "600.500"],       # typed over in the grid: kept as the text it is
    ["3", "410.250", "600.500"],
]


def read_back(run):
    book = os.path.join(run.tmp, "books", "工作簿1.xlsx")
    out = os.path.join(run.tmp, "csv")
    subprocess.run(["soffice", f"-env:UserInstallation=file://{run.tmp}/lo-profile", "--headless",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out, book],
                   check=True, capture_output=True, timeout=120)
    with open(os.path.join(out, "工作簿1.csv"), encoding="utf-8", newline="") as f:
        expect(list(csv.reader(f)), EXPECTED)
    with zipfile.ZipFile(book) as z:
        sheet = z.read("xl/worksheets/sheet1.xml").decode("utf-8")
    kinds = {ref: ("text" if 't="s"' in attrs or "inlineStr" in attrs else "number")
             for ref, attrs in re.findall(r'<c r="([A-Z]+\d+)"([^>]*)>', sheet)}
    expect([kinds[r] for r in ("A1", "A2", "B2", "A3", "B3", "C3", "B4", "C5")],
           ["text", "text", "text", "number", "number", "number", "text", "number"])


CASES = [
    Case("LibreOffice reads the exported workbook back", "tszRedLCoordTable\n556,345.678\n@237 cell 2 1 = 007\n"
         "@718 click\n@cancel\n", args=drawing(polylines=[RED_LINE]), says=["表格已保存到: {tmp}/books/工作簿1.xlsx"],
         check=lambda doc, run: read_back(run)),
]

if __name__ == "__main__":
    main(CASES)
