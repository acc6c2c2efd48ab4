#!/usr/bin/env bash
# The line coverage the fuzz corpora reach: replays the committed seeds and what the fuzzer found
# (build-fuzz/corpus/) through a clang build with source coverage in build-cobertura/, and reports
# each target over the files it is meant to read.
#
#   scripts/fuzz-cobertura.sh [target...]     (default: every target)
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${BUILD_COBERTURA:-$raiz/build-cobertura}
achados=${BUILD_FUZZ:-$raiz/build-fuzz}/corpus

"$raiz/scripts/instalar-dependencias.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMOR_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null

alvos=("$@")
if [ ${#alvos[@]} -eq 0 ]; then
  for d in "$raiz"/fuzz/corpus/*/; do alvos+=("$(basename "$d")"); done
fi
flock "${VELMOR_TRAVA:-/tmp/velmor-build.lock}" cmake --build "$pasta" --target "${alvos[@]/#/repete_}"

# The files each target is there to read.
arquivos() {
  case "$1" in
    texto) echo src/app/Windows1252.cpp src/app/Texto.cpp src/protocol/Mensagem.cpp ;;
    quadros_cliente) echo src/net/Rede.cpp src/net/Quadro.cpp src/net/Soquete.cpp ;;
    despacho_cliente) echo src/protocol/*.cpp ;;
    resposta_login) echo src/net/RespostaLogin.cpp ;;
    pedido_login) echo server/src/Http.cpp src/net/Url.cpp ;;
    quadros_servidor) echo server/src/Conexao.cpp server/src/Pedido.cpp server/src/Numeracao.cpp src/net/Quadro.cpp ;;
    protocolo_servidor) echo server/src/Lobby.cpp server/src/Moderacao.cpp server/src/Comunidade.cpp \
      server/src/Cadastro.cpp server/src/Contas.cpp server/src/BancoComunidade.cpp server/src/FreioLogin.cpp \
      server/src/Validacao.cpp server/src/Salas.cpp server/jogo/Partida.cpp server/jogo/Robo.cpp ;;
  esac
}

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
for alvo in "${alvos[@]}"; do
  perfis="$pasta/perfis/$alvo"
  rm -rf "$perfis" && mkdir -p "$perfis"
  corpora=("$raiz/fuzz/corpus/$alvo")
  [ -d "$achados/$alvo" ] && corpora+=("$achados/$alvo")
  LLVM_PROFILE_FILE="$perfis/%p.profraw" "$pasta/fuzz/repete_$alvo" "${corpora[@]}" >/dev/null 2>&1
  llvm-profdata-14 merge -sparse "$perfis"/*.profraw -o "$perfis/todos.profdata"
  echo "== $alvo"
  (cd "$raiz" && llvm-cov-14 report "$pasta/fuzz/repete_$alvo" -instr-profile="$perfis/todos.profdata" \
    $(arquivos "$alvo")) | awk 'NR > 2 && !/^-/ {
      printf "  %-28s linhas %5d de %5d (%s)  ramos %s\n", $1, $8 - $9, $8, $10, $13 }'
done
