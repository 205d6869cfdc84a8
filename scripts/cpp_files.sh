# cpp_files: the C++ sources and headers of the tree, NUL-separated (the
# files git knows, or every file outside the build folders without git).
cpp_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . \( -path './build*' -o -path './.git' \) -prune -o \
      \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}
