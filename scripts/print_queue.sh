# A private print queue for the tests: a CUPS daemon of our own, with its
# configuration, spool and socket in one temporary folder, and one queue
# that writes each document, as the program sent it (a PDF), into that
# folder too. Nothing of the machine's CUPS set-up is used or changed, and a
# CUPS daemon the machine runs is left alone.
#
# The queue passes the document on unchanged, through a backend of ours
# that copies it into a file: a PDF driver queue would turn it into
# PostScript and back, which loses the text's characters, and the print
# test reads the printed text back.
#
# Source this file, then:
#   print_queue_start   starts the daemon and adds the queue; exports
#                       KK_PRINT_QUEUE (its name), KK_PRINT_QUEUE_SERVER
#                       (the daemon's socket) and KK_PRINT_QUEUE_OUTPUT
#                       (where its PDF files land) for the print test.
#                       CUPS_SERVER stays as it was, so every other test
#                       sees the machine's queues only.
#   print_queue_stop    stops the daemon and removes the folder
# print_queue_start installs print_queue_stop as an EXIT trap, so the daemon
# also stops when the tests fail. It warns and returns 0 without a queue
# when CUPS or root rights are missing or the daemon does not come up; the
# print test then skips.

kk_queue_name=KalvoKreditPDF
kk_queue_dir=
kk_queue_pid=

print_queue_stop() {
  if [[ -n $kk_queue_pid ]]; then
    kill "$kk_queue_pid" 2>/dev/null || true
    wait "$kk_queue_pid" 2>/dev/null || true
    kk_queue_pid=
  fi
  if [[ -n $kk_queue_dir ]]; then
    rm -rf "$kk_queue_dir"
    kk_queue_dir=
  fi
}

print_queue_start() {
  if [[ ! -x /usr/sbin/cupsd || $(id -u) -ne 0 ]]; then
    echo "print queue: CUPS or root rights missing; the print test will skip" >&2
    return 0
  fi
  trap print_queue_stop EXIT
  kk_queue_dir=$(mktemp -d /tmp/kk-cups.XXXXXX)
  chmod 755 "$kk_queue_dir"
  mkdir -p "$kk_queue_dir"/{spool,cache,state,log,ppd,out,bin/backend} "$kk_queue_dir/spool/tmp"
  # The daemon's programs are the machine's, plus our backend.
  local entry
  for entry in /usr/lib/cups/*; do
    [[ $(basename "$entry") == backend ]] || ln -s "$entry" "$kk_queue_dir/bin/"
  done
  for entry in /usr/lib/cups/backend/*; do
    ln -s "$entry" "$kk_queue_dir/bin/backend/"
  done
  cat > "$kk_queue_dir/bin/backend/kkcopy" <<'BACKEND'
#!/bin/sh
# Copies the job as it comes into the file the device URI names.
if [ $# -eq 0 ]; then
  echo 'file kkcopy "Unknown" "Kalvo-Kredit test copy"'
  exit 0
fi
out=${DEVICE_URI#kkcopy:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$out.part" && mv "$out.part" "$out"
BACKEND
  chmod 0700 "$kk_queue_dir/bin/backend/kkcopy"
  chmod 1777 "$kk_queue_dir/out"
  chmod 0710 "$kk_queue_dir/spool"
  chgrp lp "$kk_queue_dir/spool"
  chmod 1770 "$kk_queue_dir/spool/tmp"
  chgrp lp "$kk_queue_dir/spool/tmp"
  local socket=$kk_queue_dir/cups.sock
  cat > "$kk_queue_dir/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
  cat > "$kk_queue_dir/cups-files.conf" <<CONF
ServerRoot $kk_queue_dir
RequestRoot $kk_queue_dir/spool
TempDir $kk_queue_dir/spool/tmp
CacheDir $kk_queue_dir/cache
StateDir $kk_queue_dir/state
ErrorLog $kk_queue_dir/log/error_log
AccessLog $kk_queue_dir/log/access_log
PageLog $kk_queue_dir/log/page_log
ServerBin $kk_queue_dir/bin
Printcap $kk_queue_dir/printcap
SystemGroup root
CONF
  /usr/sbin/cupsd -f -c "$kk_queue_dir/cupsd.conf" -s "$kk_queue_dir/cups-files.conf" &
  kk_queue_pid=$!
  local -x CUPS_SERVER=$socket
  local tries=0
  until lpstat -r > /dev/null 2>&1; do
    if ((++tries > 50)) || ! kill -0 "$kk_queue_pid" 2>/dev/null; then
      echo "print queue: the CUPS daemon did not start; the print test will skip" >&2
      cat "$kk_queue_dir/log/error_log" >&2 2>/dev/null || true
      print_queue_stop
      return 0
    fi
    sleep 0.1
  done
  # A daemon that has just started may still refuse to add a queue for a
  # moment, so adding is tried a few times.
  tries=0
  until lpadmin -p "$kk_queue_name" -E -v "kkcopy:$kk_queue_dir/out/printed.pdf" -m raw 2> /dev/null; do
    if ((++tries > 20)); then
      echo "print queue: the queue could not be added; the print test will skip" >&2
      cat "$kk_queue_dir/log/error_log" >&2 2>/dev/null || true
      print_queue_stop
      return 0
    fi
    sleep 0.25
  done
  export KK_PRINT_QUEUE=$kk_queue_name
  export KK_PRINT_QUEUE_SERVER=$socket
  export KK_PRINT_QUEUE_OUTPUT=$kk_queue_dir/out
  echo "print queue: $kk_queue_name on $socket, files in $KK_PRINT_QUEUE_OUTPUT"
}
