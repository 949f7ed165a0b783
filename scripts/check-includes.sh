#!/usr/bin/env bash
# Checks the shape of src/: no include points up the house, and no files include each other in a circle.
set -euo pipefail
cd "$(dirname "$0")/../src"

floors='platform/io platform/render platform/scene platform/widgets services solver ui
        play/puzzle play/toolbar play/board play/screen online library app server desktop'

# One "includer included" pair a line. A class's .cpp and .h count as one file.
edges=$(grep -rE '^#include "\w+/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./(.*)\.(h\|cpp):#include "(.*)\.h".*|\1 \3|')

awk -v floors="$floors" '
  function floorOf(file,  i) { for (i = 1; i <= count; i++) if (index(file, name[i] "/") == 1) return i }
  BEGIN { count = split(floors, name) }
  floorOf($2) > floorOf($1) || ($1 ~ /^server\// && $2 !~ /^server\//) { print $1 " may not include " $2; bad = 1 }
  END { exit bad }' <<<"$edges"
tsort <<<"$edges" >/dev/null
