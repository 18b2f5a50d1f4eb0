# A private print queue for the tests: a CUPS daemon of our own, with its
# configuration, spool and socket in one temporary folder, and one PDF queue
# whose files land in that folder too. Nothing of the machine's CUPS set-up
# is used or changed, and a CUPS daemon the machine runs is left alone.
#
# Source this file, then:
#   print_queue_start   starts the daemon and adds the queue; exports
#                       CUPS_SERVER (the daemon's socket) and
#                       KK_PRINT_QUEUE / KK_PRINT_QUEUE_OUTPUT for the tests
#   print_queue_stop    stops the daemon and removes the folder
# print_queue_start installs print_queue_stop as an EXIT trap, so the daemon
# also stops when the tests fail. It warns and returns 0 without a queue
# when CUPS or the PDF driver is missing or the daemon does not come up;
# the print test then skips.

kk_queue_name=KalvoKreditPDF
kk_queue_dir=
kk_queue_pid=
# The PDF driver reads a per-queue configuration from this fixed place.
kk_queue_pdf_conf=/etc/cups/cups-pdf-$kk_queue_name.conf

print_queue_stop() {
  if [[ -n $kk_queue_pid ]]; then
    kill "$kk_queue_pid" 2>/dev/null || true
    wait "$kk_queue_pid" 2>/dev/null || true
    kk_queue_pid=
  fi
  if [[ -n $kk_queue_dir ]]; then
    rm -f "$kk_queue_pdf_conf"
    rm -rf "$kk_queue_dir"
    kk_queue_dir=
  fi
}

print_queue_start() {
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if [[ ! -x /usr/sbin/cupsd || ! -f $ppd || $(id -u) -ne 0 ]]; then
    echo "print queue: CUPS, the PDF driver or root rights missing; the print test will skip" >&2
    return 0
  fi
  trap print_queue_stop EXIT
  kk_queue_dir=$(mktemp -d /tmp/kk-cups.XXXXXX)
  chmod 755 "$kk_queue_dir"
  mkdir -p "$kk_queue_dir"/{spool,cache,state,log,ppd,out} "$kk_queue_dir/spool/tmp"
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
SystemGroup root
CONF
  cat > "$kk_queue_pdf_conf" <<CONF
Out $kk_queue_dir/out
AnonDirName $kk_queue_dir/out
Label 0
CONF
  /usr/sbin/cupsd -f -c "$kk_queue_dir/cupsd.conf" -s "$kk_queue_dir/cups-files.conf" &
  kk_queue_pid=$!
  export CUPS_SERVER=$socket
  local tries=0
  until lpstat -r > /dev/null 2>&1; do
    if ((++tries > 50)) || ! kill -0 "$kk_queue_pid" 2>/dev/null; then
      echo "print queue: the CUPS daemon did not start; the print test will skip" >&2
      cat "$kk_queue_dir/log/error_log" >&2 2>/dev/null || true
      print_queue_stop
      unset CUPS_SERVER
      return 0
    fi
    sleep 0.1
  done
  lpadmin -p "$kk_queue_name" -E -v "cups-pdf:/$kk_queue_name" -P "$ppd" 2> /dev/null
  export KK_PRINT_QUEUE=$kk_queue_name
  export KK_PRINT_QUEUE_OUTPUT=$kk_queue_dir/out
  echo "print queue: $kk_queue_name on $socket, files in $KK_PRINT_QUEUE_OUTPUT"
}
