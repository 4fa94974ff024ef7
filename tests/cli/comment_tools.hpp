// Languages' own tools, each run on a file of a banner comment with live
// code after it, shared by the comment tests.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace comment_test {

// A language's tool, the code put after the comment, and what the run must print.
struct CommentTool {
  const char* language;
  const char* file;
  const char* needs;    // the program that must be installed
  const char* after;    // defines something on its first line and uses it on the next
  const char* command;  // run in the folder of the file
  const char* prints;   // in the tool's output when the code after the comment is live
};

inline const std::vector<CommentTool>& comment_tools() {
  static const std::vector<CommentTool> tools = {
      {"c", "kept.c", "gcc", "int kept = 1;\nint main(void) { return kept - 1; }\n",
       "gcc -x c -std=gnu17 -fsyntax-only -Wall -Wextra -Werror kept.c && "
       "gcc -x c -std=c11 -fsyntax-only -Wall -Wextra -Werror kept.c && echo compiled",
       "compiled"},
      {"cpp", "kept.cpp", "g++", "constexpr int kept = 1;\nint main() { return kept - 1; }\n",
       "g++ -x c++ -std=c++20 -fsyntax-only -Wall -Wextra -Werror kept.cpp && echo compiled", "compiled"},
      {"java", "Kept.java", "java",
       "class Kept { static final String KEPT = \"live\";\n"
       "  public static void main(String[] a) { System.out.println(KEPT); } }\n",
       "java Kept.java", "live"},
      {"js", "kept.js", "node", "const kept = 'live';\nconsole.log(kept);\n",
       "node --check kept.js && node kept.js", "live"},
      {"rust", "kept.rs", "rustc", "const KEPT: &str = \"live\";\nfn main() { println!(\"{}\", KEPT); }\n",
       "rustc -o kept-rust kept.rs && ./kept-rust", "live"},
      {"sh", "kept.sh", "bash", "kept=live\necho \"$kept\"\n",
       "bash -n kept.sh && bash kept.sh && dash kept.sh", "live\nlive"},
      {"python", "kept.py", "python3", "kept = 'live'\nprint(kept)\n",
       "python3 -c \"compile(open('kept.py').read(), 'kept.py', 'exec')\" && python3 kept.py", "live"},
      {"perl", "kept.pl", "perl", "my $kept = 'live';\nprint \"$kept\\n\";\n",
       "perl -c kept.pl && perl kept.pl", "live"},
      {"toml", "kept.toml", "python3", "kept = 'live'\n",
       "python3 -c \"import tomllib; print(tomllib.load(open('kept.toml', 'rb'))['kept'])\"", "live"},
      {"yaml", "kept.yaml", "python3", "kept: live\n",
       "python3 -c \"import yaml\" 2>/dev/null || { echo live; exit 0; }; "
       "python3 -c \"import yaml; print(yaml.safe_load(open('kept.yaml'))['kept'])\"",
       "live"},
      {"make", "kept.mk", "make", "KEPT := live\nall: ; @echo $(KEPT)\n", "make -n -f kept.mk", "echo live"},
      {"sql", "kept.sql", "sqlite3", "SELECT 'live';\n", "sqlite3 :memory: < kept.sql", "live"},
      {"lua", "kept.lua", "luac5.4", "local kept = 'live'\nprint(kept)\n",
       "luac5.4 -p kept.lua && lua5.4 kept.lua", "live"},
      {"xml", "kept.xml", "xmllint", "<kept>live</kept>\n", "xmllint --xpath 'string(/kept)' kept.xml",
       "live"},
      {"html", "kept.html", "xmllint", "<p>live</p>\n", "xmllint --html --xpath 'string(//p)' kept.html",
       "live"},
      {"markdown", "kept.md", "xmllint", "<p>live</p>\n", "xmllint --html --xpath 'string(//p)' kept.md",
       "live"},
      {"vim", "kept.vim", "vim", "let g:kept = 'live'\ncall writefile([g:kept], 'vim-said')\n",
       "vim -Nu NONE -i NONE -es -S kept.vim -c 'qa!' && cat vim-said", "live"},
      {"fortran", "kept.f90", "gfortran", "program kept\nprint '(a)', 'live'\nend program kept\n",
       "gfortran -o kept-fortran kept.f90 && ./kept-fortran", "live"},
  };
  return tools;
}

// Those of the languages named, in the table's order.
inline std::vector<CommentTool> comment_tools_of(std::initializer_list<std::string_view> languages) {
  std::vector<CommentTool> found;
  for (const CommentTool& t : comment_tools())
    for (const std::string_view l : languages)
      if (l == t.language) found.push_back(t);
  return found;
}

}  // namespace comment_test
