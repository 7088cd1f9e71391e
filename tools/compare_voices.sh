#!/usr/bin/env bash
# Compares the offline English voices of Debian for the English exercises by
# how well a speech recogniser (pocketsphinx, trained on human speech)
# understands radio messages spoken by each: the word error rate of the
# recognised text against the text spoken, over five radio messages. Lower
# is clearer. Not part of the build; run by hand when choosing a voice:
#   apt-get install espeak-ng flite sox pocketsphinx pocketsphinx-en-us
#   tools/compare_voices.sh
set -euo pipefail
for tool in espeak-ng flite sox pocketsphinx_continuous python3; do
  command -v "$tool" >/dev/null || { echo "compare_voices: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > texts.txt <<'TEXTS'
this is motor yacht sea eagle my position five four degrees three zero minutes north zero zero seven degrees one five minutes east i am on fire and require immediate assistance four persons on board over
all ships this is bremen rescue a person fell overboard in position five three degrees five two minutes north zero zero eight degrees zero one minutes east all vessels in the vicinity keep a sharp lookout and report to bremen rescue over
this is sailing yacht blue heron i have an injured person on board the person has a head wound and is not conscious i require medical advice over
all stations this is kiel traffic navigational warning the light buoy number four is unlit until further notice vessels are advised to navigate with caution out
kiel traffic this is sailing yacht mary ann i am bound for the port of kiel my expected time of arrival is one four three zero hours i require a berth for one night over
TEXTS

n=0
while read -r line; do
  n=$((n + 1))
  echo "$line" > "t$n.txt"
  for voice in en-gb en-us en-gb-x-rp; do
    espeak-ng -v "$voice" -s 140 -f "t$n.txt" -w raw.wav
    sox -q raw.wav -r 16000 -c 1 -b 16 "espeak-ng-$voice-140wpm_$n.wav"
  done
  for voice in kal16 rms slt awb; do
    for stretch in 1.0 1.5; do
      flite -voice "$voice" --setf duration_stretch=$stretch -f "t$n.txt" -o raw.wav
      sox -q raw.wav -r 16000 -c 1 -b 16 "flite-$voice-x${stretch}_$n.wav"
    done
  done
done < texts.txt

python3 - <<'PY'
import collections, glob, subprocess
def errors(ref, hyp):
    r, h = ref.split(), hyp.split()
    d = list(range(len(h) + 1))
    for i in range(1, len(r) + 1):
        prev, d[0] = d[0], i
        for j in range(1, len(h) + 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (r[i - 1] != h[j - 1]))
    return d[len(h)], len(r)
refs = [l.strip() for l in open("texts.txt")]
total = collections.defaultdict(lambda: [0, 0])
for f in sorted(glob.glob("*_[0-9].wav")):
    name, n = f[:-4].rsplit("_", 1)
    out = subprocess.run(["pocketsphinx_continuous", "-infile", f, "-logfn", "/dev/null"],
                         capture_output=True, text=True).stdout
    e, words = errors(refs[int(n) - 1], " ".join(out.split()).lower())
    total[name][0] += e
    total[name][1] += words
for name, (e, words) in sorted(total.items(), key=lambda kv: kv[1][0] / kv[1][1]):
    print(f"{name:28s} word error rate {100 * e / words:5.1f} %")
PY
