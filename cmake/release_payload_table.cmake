# Script mode: writes the uninstaller's table of this release's payload (each file's
# path below the install folder, its size and SHA-256), so that without a record it
# deletes a file by name only when its bytes are ours.
#   cmake -DBUILT=<payload root> -DFILES=<a|b|...> -DOUT=<file.cpp> -P release_payload_table.cmake
string(REPLACE "|" ";" files "${FILES}")
list(SORT files)
set(rows "")
set(count 0)
foreach(path ${files})
  file(RELATIVE_PATH relative "${BUILT}" "${path}")
  string(REPLACE "/" "\\\\" relative "${relative}")
  file(SIZE "${path}" size)
  file(SHA256 "${path}" digest)
  string(APPEND rows "    {\"${relative}\", ${size}u, \"${digest}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
set(text "// Made by the build from the payload files; do not edit.\n#include \"uninstall/release_payload.h\"\n\nconst ReleasePayloadFile kReleasePayload[] = {\n${rows}};\nconst int kReleasePayloadCount = ${count};\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
