"""U and UNDO: one step per command, module commands included."""
from harness import Case, entities, expect, expect_lines, main, with_lines

CASES = [
    Case("u takes back the last command only", "LINE\n0,0\n1,0\n2,0\n\nCIRCLE\n0,0\n1\nU\n",
         check=expect_lines(((0, 0), (1, 0)), ((1, 0), (2, 0))), says=["放弃 CIRCLE"]),
    Case("undo a count", "LINE\n0,0\n1,0\n\nCIRCLE\n0,0\n1\nUNDO\n2\n",
         check=lambda doc, run: expect(entities(doc), []), says=["放弃 CIRCLE", "放弃 LINE"]),
    Case("undo brings erased entities back", "ERASE\nALL\n\nU\n", start=with_lines(((0, 0), (5, 5))),
         check=expect_lines(((0, 0), (5, 5)))),
    Case("undo of an edit restores the entity", "MOVE\nALL\n\n0,0\n3,3\nU\n", start=with_lines(((0, 0), (5, 5))),
         check=expect_lines(((0, 0), (5, 5)))),
    Case("undo past the start", "LINE\n0,0\n1,0\n\nUNDO\n5\n",
         check=lambda doc, run: expect(entities(doc), []), says=["已全部放弃。"]),
    Case("settings commands leave no step", "LINE\n0,0\n1,0\n\nZOOM\nE\nU\n",
         check=lambda doc, run: expect(entities(doc), [])),
    Case("a module command is one step", "ARX\nL\nhello\nLINE\n0,0\n1,0\n\nHELLO\nU\n", module=True,
         check=lambda doc, run: expect(entities(doc), []), says=["你好, Zelkova!"]),
]

if __name__ == "__main__":
    main(CASES)
