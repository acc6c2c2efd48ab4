#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each one for a while, one after the other.
#
#   scripts/fuzz.sh [seconds per target] [target...]     (default: 60 s, every target)
#
# New inputs go to build-fuzz/corpus/<target>/, next to the committed seeds in fuzz/corpus/<target>/
# (read only); a crash, hang, leak or sanitizer report stops that target and leaves its input in
# build-fuzz/achados/<target>/. The CPU time of every run is added to build-fuzz/tempo.log.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${BUILD_FUZZ:-$raiz/build-fuzz}
segundos=${1:-60}
shift || true

"$raiz/scripts/instalar-dependencias.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMOR_FUZZ=ON -DVELMOR_TESTS=OFF >/dev/null
# Builds on a shared machine wait for each other on one lock file.
flock "${VELMOR_TRAVA:-/tmp/velmor-build.lock}" cmake --build "$pasta" --target fuzz_todos

alvos=("$@")
if [ ${#alvos[@]} -eq 0 ]; then
  for d in "$raiz"/fuzz/corpus/*/; do alvos+=("$(basename "$d")"); done
fi

export LSAN_OPTIONS="suppressions=$raiz/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
falhas=0
for alvo in "${alvos[@]}"; do
  programa="$pasta/fuzz/fuzz_$alvo"
  trabalho="$pasta/corpus/$alvo"
  achados="$pasta/achados/$alvo"
  mkdir -p "$trabalho" "$achados"
  opcoes=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
          -artifact_prefix="$achados/")
  case "$alvo" in
    quadros_cliente) dicionario=quadros ;;
    quadros_servidor | protocolo_servidor) dicionario=servidor ;;
    pedido_login | resposta_login) dicionario=http ;;
    *) dicionario=$alvo ;;
  esac
  [ -f "$raiz/fuzz/dicionarios/$dicionario.dict" ] && opcoes+=(-dict="$raiz/fuzz/dicionarios/$dicionario.dict")
  # The windows make each input slow; leaks are looked for once over the corpus afterwards.
  [ "$alvo" = despacho_cliente ] && opcoes+=(-detect_leaks=0)
  echo "== $alvo: $segundos s"
  if ! /usr/bin/time -f "%e %U %S" -o "$pasta/tempo-$alvo.tmp" \
      "$programa" "${opcoes[@]}" "$trabalho" "$raiz/fuzz/corpus/$alvo"; then
    falhas=$((falhas + 1))
  fi
  if [ "$alvo" = despacho_cliente ] && ! "$programa" -runs=0 -detect_leaks=1 -artifact_prefix="$achados/" \
      "$trabalho" "$raiz/fuzz/corpus/$alvo" >"$achados/vazamentos.log" 2>&1; then
    echo "vazamento: veja $achados/vazamentos.log"
    falhas=$((falhas + 1))
  fi
  # The line of numbers: time adds one saying how the program failed, when it did.
  read -r real usuario sistema < <(grep -E '^[0-9.]+ [0-9.]+ [0-9.]+$' "$pasta/tempo-$alvo.tmp" | tail -n 1) || true
  rm -f "$pasta/tempo-$alvo.tmp"
  # One short appended line: runs of this script on other targets may share the log.
  echo "$(date -Is) $alvo real=$real cpu=$(awk "BEGIN { print ${usuario:-0} + ${sistema:-0} }")" >> "$pasta/tempo.log"
done
[ "$falhas" -eq 0 ] || { echo "fuzz: $falhas alvo(s) com achados em $pasta/achados/"; exit 1; }
