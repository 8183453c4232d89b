#!/usr/bin/env bash
# Checks that a binary runs on every x86-64 processor: every instruction beyond plain x86-64 lies in
# the code of the instruction level that may use it (reversi::popcnt::, reversi::avx2:: or
# reversi::avx512::, which only run where the processor has that level), and each of those levels
# holds instructions of its own, so its code was compiled for it.
#   tests/check-instruction-levels.sh OBJDUMP BINARY...
set -euo pipefail
objdump=$1
shift
status=0
for binary in "$@"; do
  "$objdump" -d --no-show-raw-insn -C "$binary" | awk -v binary="$binary" '
    # The level an instruction needs: 0 plain x86-64, 1 POPCNT and SSE3 to SSE4.2, 2 AVX, AVX2,
    # BMI1 and BMI2, 3 AVX-512, 9 none of the levels. tzcnt is left plain: without BMI1 the
    # processor runs it as bsf, which the compiler emits it for.
    function needs(mnemonic, operands) {
      if (operands ~ /%zmm|%[xy]mm(1[6-9]|2[0-9]|3[01])|%k[0-7]/ || mnemonic ~ /^k[a-z]+[bwdq]$/ ||
          mnemonic ~ /^(vpternlog|valign|vperm[it]2|vpcompress|vpexpand|vpro[lr]|vpabsq|vpm(ax|in)[su]q|vpsraq|vpsravq|vpmullq|vplzcnt|vpconflict|vpopcnt|vpsh[lr]d|vrange|vreduce|vfixupimm|vgetexp|vgetmant|vscalef|vrndscale|vrcp14|vrsqrt14|vpermw|vps(ll|rl|ra)vw|vdbpsadbw|vpmovm2|vpmov[a-z]*2m|vpmovu?s?(q[bdw]|d[bw]|wb)$|vpcmpu?[bwdq]$|vcvt[a-z]*qq|vcvtu|v(extract|insert)[fi](32x8|64x2|64x4|32x4)|vbroadcast[fi](32x2|32x4|32x8|64x2|64x4)|vshuf[fi](32x4|64x2)|vp?blendm|vptestn?m)/)
        return 3
      if (mnemonic ~ /^v/ || operands ~ /%ymm/ ||
          mnemonic ~ /^(andn|bextr|blsi|blsmsk|blsr|bzhi|pdep|pext|rorx|sarx|shlx|shrx|mulx)$/)
        return 2
      if (mnemonic ~ /^(popcnt|addsubp[sd]|h(add|sub)p[sd]|lddqu|movddup|movs[hl]dup|fisttp|pabs[bwd]|palignr|ph(add|sub)(w|d|sw)|pmaddubsw|pmulhrsw|pshufb|psign[bwd]|blendv?p[sd]|dpp[sd]|extractps|insertps|movntdqa|mpsadbw|packusdw|pblendvb|pblendw|pcmpeqq|pextr[bdq]|pinsr[bdq]|pmaxs[bd]|pmaxu[dw]|pmins[bd]|pminu[dw]|pmov[sz]x|pmuldq|pmulld|ptest|round[ps][sd]|phminposuw|crc32|pcmp[ei]str[im]|pcmpgtq)/)
        return 1
      if (mnemonic ~ /^(lzcnt|movbe|adcx|adox|sha|aes|pclmul|gf2p8|vaes)/)
        return 9
      return 0
    }
    function allowed(name) {
      if (name ~ /reversi::avx512::/) return 3
      if (name ~ /reversi::avx2::/) return 2
      if (name ~ /reversi::popcnt::/) return 1
      return 0
    }
    /^[0-9a-f]+ <.*>:$/ {
      name = substr($0, index($0, "<") + 1)
      name = substr(name, 1, length(name) - 2)
      level = allowed(name)
      next
    }
    /^ +[0-9a-f]+:\t/ {
      text = substr($0, index($0, "\t") + 1)
      n = split(text, words, " ")
      i = 1
      while (i < n && words[i] ~ /^(rep|repz|repnz|repe|repne|lock|data16|bnd|notrack|addr32|cs|ds|es|ss)$/)
        i++
      need = needs(words[i], text)
      if (need > level) {
        if (!(name in reported))
          printf "%s: %s: %s (an instruction of level %d in code of level %d)\n", binary, name, text, need, level
        reported[name] = 1
        bad = 1
      } else if (need == level && need > 0) {
        own[need]++
      }
    }
    END {
      split("popcnt avx2 avx512", names, " ")
      for (l = 1; l <= 3; l++) {
        if (!own[l]) {
          printf "%s: reversi::%s:: holds no instruction of its level\n", binary, names[l]
          bad = 1
        } else {
          printf "%s: %d instructions of level %s, each in its own level\n", binary, own[l], names[l]
        }
      }
      exit bad
    }' || status=1
done
exit $status
