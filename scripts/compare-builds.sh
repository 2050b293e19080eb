#!/usr/bin/env bash
# Runs the same jobs with two builds' `zelkova` and compares what they write byte for byte:
# one line per job, "same" or "differs" with the first differing line.
#
#   scripts/compare-builds.sh OLD_BUILD NEW_BUILD [--keep DIR]
#
# Jobs: convert of every .dxf fixture in examples/ and tests/, convert --explode of those holding
# annotations or elevation marks, dump, render to SVG and PNG, run of each example script on its
# drawing, `zelkova label` of the example point file, the coordinate table's workbook export, the
# point table's CSV, and the part drawing of a region extraction. Each job runs in the same folder
# with a fresh settings file for both builds, so that paths in transcripts match; the transcript,
# standard error and exit status are compared too. Outputs stay in DIR with --keep.
#
# Where outputs are expected to differ: a workbook (.xlsx) holds the time it was written
# (docProps/core.xml, to the second), so two workbooks that differ are compared member by member
# with those times left out; a job whose outputs differ only there says "same content". DXF
# files and pictures carry no time. Anything else that differs is a change of behaviour to be
# explained.
set -uo pipefail

usage() { echo "usage: $0 OLD_BUILD NEW_BUILD [--keep DIR]" >&2; exit 2; }
[ $# -ge 2 ] || usage
old=$(cd "$1" && pwd) || usage
new=$(cd "$2" && pwd) || usage
shift 2
keep=""
if [ $# -gt 0 ]; then
    [ "$1" = "--keep" ] && [ $# -eq 2 ] || usage
    keep=$2
fi
for b in "$old" "$new"; do
    [ -x "$b/apps/zelkova/zelkova" ] || { echo "$0: no apps/zelkova/zelkova in $b" >&2; exit 2; }
done
root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3   # has ezdxf for the generated inputs

if [ -n "$keep" ]; then
    mkdir -p "$keep" && top=$(cd "$keep" && pwd) && rm -rf "$top/old" "$top/new" "$top/run" "$top/inputs"
else
    top=$(mktemp -d "${TMPDIR:-/tmp}/zk-compare-XXXXXX")
    trap 'rm -rf "$top"' EXIT
fi
inputs=$top/inputs
mkdir -p "$inputs" "$top/old" "$top/new"
export XDG_DATA_HOME=$top/data XDG_CONFIG_HOME=$top/config XDG_STATE_HOME=$top/state
unset ZELKOVA_REGISTRY

# A closed square polyline for the tables (made once, read by both builds).
"$python" - "$inputs/square.dxf" <<'EOF' || { echo "$0: cannot write the inputs (ezdxf)" >&2; exit 2; }
import sys
import ezdxf
doc = ezdxf.new("R2010")
doc.modelspace().add_lwpolyline([(0, 0), (100, 0), (100, 100), (0, 100)], close=True)
doc.saveas(sys.argv[1])
EOF

fixtures=$(cd "$root" && find examples tests -name '*.dxf' | sort)
registry_key='[SOFTWARE\MarbleKit\Tirel\V9]'

# run_job NAME OUTPUTS -- COMMAND...: runs COMMAND in $top/run with each build (the word zelkova
# in it stands for the build's program), keeps the outputs (paths under the run folder) and
# compares them.
total=0
differing=0
run_job() {
    local name=$1 outputs=$2
    shift 3
    local b side
    for side in old new; do
        b=${!side}
        rm -rf "$top/run"
        mkdir -p "$top/run"
        if [ -n "${setup:-}" ]; then (cd "$top/run" && eval "$setup"); fi
        printf '%s\n' "$registry_key" > "$top/run/registry.ini"
        [ -n "${settings:-}" ] && printf '%s\n' "$settings" >> "$top/run/registry.ini"
        local args=() a
        for a in "$@"; do
            if [ "$a" = zelkova ]; then args+=("$b/apps/zelkova/zelkova"); else args+=("$a"); fi
        done
        (cd "$top/run" && ZELKOVA_MODULE_PATH="$b/apps/zelkova" ZELKOVA_REGISTRY="$top/run/registry.ini" \
            timeout 300 "${args[@]}" >stdout.txt 2>stderr.txt </dev/null; echo $? > status.txt)
        local dest="$top/$side/$name"
        rm -rf "$dest"
        mkdir -p "$(dirname "$dest")"
        mv "$top/run" "$dest"
    done
    total=$((total + 1))
    compare "$name" "$outputs status.txt stdout.txt stderr.txt"
}

# The first line where two text files differ, as "line N: OLD | NEW".
first_difference() {
    "$python" - "$1" "$2" <<'EOF'
import sys
a = open(sys.argv[1], "rb").read().split(b"\n")
b = open(sys.argv[2], "rb").read().split(b"\n")
for i in range(max(len(a), len(b))):
    x = a[i] if i < len(a) else b"<end>"
    y = b[i] if i < len(b) else b"<end>"
    if x != y:
        show = lambda s: s.decode("utf-8", "replace").strip()[:60]
        print(f"line {i + 1}: {show(x)!r} | {show(y)!r}")
        break
EOF
}

# Whether two workbooks hold the same members with the same bytes, their times of writing aside.
same_members() {
    "$python" - "$1" "$2" <<'EOF'
import re, sys, zipfile
def members(p):
    with zipfile.ZipFile(p) as z:
        return [(i.filename, re.sub(rb"(<dcterms:(created|modified)[^>]*>)[^<]*", rb"\1", z.read(i)))
                for i in z.infolist()]
sys.exit(0 if members(sys.argv[1]) == members(sys.argv[2]) else 1)
EOF
}

compare() {
    local name=$1 files=$2 f verdict="same" notes=""
    for f in $files; do
        local a="$top/old/$name/$f" b="$top/new/$name/$f"
        if [ ! -e "$a" ] && [ ! -e "$b" ]; then notes+="; $f written by neither"; verdict="differs"; continue; fi
        if [ ! -e "$a" ] || [ ! -e "$b" ]; then
            verdict="differs"; notes+="; $f written by $([ -e "$a" ] && echo old || echo new) only"; continue
        fi
        cmp -s "$a" "$b" && continue
        case "$f" in
            *.xlsx)
                if same_members "$a" "$b"; then
                    [ "$verdict" = same ] && verdict="same content"
                    notes+="; $f: the same members but for the time written"
                    continue
                fi
                verdict="differs"; notes+="; $f: members differ" ;;
            *.png|*.pdf)
                verdict="differs"; notes+="; $f: $(cmp "$a" "$b" 2>&1 | sed 's/.*: //')" ;;
            *)
                verdict="differs"; notes+="; $f: $(first_difference "$a" "$b")" ;;
        esac
    done
    [ "$verdict" = differs ] && differing=$((differing + 1))
    local status
    status=$(cat "$top/old/$name/status.txt")
    [ "$status" != 0 ] && notes+="; exit status $status"
    printf '%-40s %s%s\n' "$name" "$verdict" "${notes:+ (${notes#; })}"
}

for f in $fixtures; do
    src=$root/$f
    tag=${f//\//_}
    tag=${tag%.dxf}
    setup="" settings=""
    run_job "convert/$tag" "out.dxf" -- zelkova convert "$src" out.dxf
    # Drawings with the module's entities also go through --explode.
    if awk '/^CLASS$/{getline; getline; print}' "$src" | grep -q -x 'AcDbCoordinate\|AcDbElevation'; then
        run_job "explode/$tag" "out.dxf" -- zelkova convert "$src" out.dxf --explode
    fi
    run_job "dump/$tag" "" -- zelkova dump "$src"
    run_job "render-svg/$tag" "out.svg" -- zelkova render "$src" -o out.svg
    run_job "render-png/$tag" "out.png" -- zelkova render "$src" -o out.png
done

# The example scripts on the drawings they are written for.
setup="" settings=""
run_job "run/label-points" "out.dxf" -- zelkova run "$root/examples/site-plan.dxf" \
    -s "$root/examples/label-points.scr" -o out.dxf
run_job "run/annotations" "out.dxf" -- zelkova run "$root/examples/site-plan.dxf" \
    -s "$root/examples/annotations.scr" -o out.dxf
run_job "run/coord-table" "out.dxf" -- zelkova run "$root/examples/annotations.dxf" \
    -s "$root/examples/coord-table.scr" -o out.dxf
run_job "label/boundary-points" "out.dxf" -- zelkova label --points "$root/examples/boundary-points.dat" -o out.dxf

# The coordinate table's workbook: the red line picked, exported, then drawn.
settings="RedLCoordBookDir=$top/run/books"
setup="printf 'tszRedLCoordTable\n50,0\n@718 click\n@719 click\n100,100\n' > script.txt"
run_job "workbook/redline" "books/工作簿1.xlsx out.dxf" -- zelkova run "$inputs/square.dxf" -s script.txt -o out.dxf

# The point tables: the sides of a closed polyline, and the points put in from a point file.
settings=""
setup="printf 'POINTTABLE\n50,0\n\n%s\n' \"\$PWD/table.csv\" > script.txt"
run_job "pointtable/square" "table.csv out.dxf" -- zelkova run "$inputs/square.dxf" -s script.txt -o out.dxf
setup="printf 'DRAWPOINTS\n%s\n\nPOINTTABLE\nALL\n\n%s\n' '$root/examples/boundary-points.dat' \"\$PWD/named.csv\" > script.txt"
run_job "pointtable/drawpoints" "named.csv out.dxf" -- zelkova run -s script.txt -o out.dxf

# A region of the site plan cut out into its part drawing (found under the installation folder).
settings="installPath=$top/run/suite"
setup="mkdir suite && cp '$root/examples/site-plan.dxf' in.dxf && printf 'FRAMESELECTSAVEAS\n512280,3412790\n512400,3412880\n' > script.txt"
run_job "extract/site-plan" "suite/Temp/in-局部地形1.dxf out.dxf" -- zelkova run in.dxf -s script.txt -o out.dxf
setup="mkdir suite && cp '$root/tests/db_clone/every-kind.dxf' in.dxf && printf 'FRAMESELECTSAVEAS\n-1000,-1000\n1000,1000\n' > script.txt"
run_job "extract/every-kind" "suite/Temp/in-局部地形1.dxf out.dxf" -- zelkova run in.dxf -s script.txt -o out.dxf

echo "$total jobs, $differing differ${keep:+; outputs in $top}"
[ "$differing" = 0 ]
