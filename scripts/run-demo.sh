#!/usr/bin/env bash
# Runs the weighing station's host against the demo plant: installs what is missing, builds,
# starts the private PostgreSQL cluster kept in .data/ (created and loaded on the first run,
# reused after), brings the demo plant up to date and starts desossa-host.
# One line per step; what the steps print goes to .data/run-demo.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
data=$top/.data
mkdir -p "$data"
chmod 700 "$data"
log=$data/run-demo.log
: > "$log"
# step TEXT COMMAND...: runs a step with its output in the log; on failure, the log's end.
step() {
  local text=$1; shift
  printf '%s... ' "$text"
  if "$@" >>"$log" 2>&1; then
    echo ok
  else
    echo "failed (see $log):"
    tail -n 20 "$log" | sed 's/^/  /'
    exit 1
  fi
}
step "Checking the packages" "$top/scripts/deps.sh"
step "Building" "$top/scripts/build.sh"
# shellcheck source=pg.sh
source "$top/scripts/pg.sh"
# shellcheck source=plant-db.sh
source "$top/scripts/plant-db.sh"

cluster=$data/pg
sock=$data/sock
# As root the server runs as postgres, which must reach the data folder; when the project lives
# where postgres cannot go (a home folder of mode 700), the cluster goes to /var/tmp instead.
if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$data" 2>/dev/null; then
  chmod 711 "$data"
  if ! runuser -u postgres -- test -x "$data" 2>/dev/null; then
    alt=/var/tmp/desossa-demo-$(echo "$top" | md5sum | cut -c1-8)
    mkdir -p "$alt"; chmod 711 "$alt"
    [ -L "$cluster" ] || ln -sfn "$alt/pg" "$cluster"
    [ -L "$sock" ] || ln -sfn "$alt/sock" "$sock"
    cluster=$alt/pg; sock=$alt/sock
  fi
fi

settings=$data/desossa.ini
if [ ! -f "$settings" ]; then
  umask 077
  cat > "$settings" <<INI
[banco]
host=$sock
porta=$(pg_free_port)
nome=desossa_demo
usuario=operador
senha=$(random_password 12)
senha_papel=$(random_secret 29)

[sessao]
empresa=1
idioma=1
INI
  umask 022
fi
# The demo workstation's serial devices are the simulators' ptys (see db/demo/0300_balancas.sql).
devices=$data/dispositivos
if ! grep -q '^\[portas\]' "$settings"; then
  printf '\n[portas]\nCOM1=%s\nCOM2=%s\n' "$devices/balanca" "$devices/leitor" >> "$settings"
fi
# The demo's label printer: a network printer on 127.0.0.1 (a capture started below) named ZEBRA,
# and the TOLEDO scale's simulator on TCP, each on a port that is free at this run (another demo
# on the machine keeps its own).
etiquetas_porta=$(pg_free_port)
balanca_tcp_porta=$(pg_free_port)
sed -i '/^ZEBRA=/d' "$settings"
sed -i "/^\[portas\]/a ZEBRA=socket://127.0.0.1:$etiquetas_porta" "$settings"
# ini SECTION KEY [FILE]: a value of the settings (or of FILE); empty when missing.
ini() { sed -n "/^\[$1\]/,/^\[/p" "${3:-$settings}" | { grep "^$2=" || true; } | head -1 | cut -d= -f2-; }
# The supervisor's login is kept apart from the station's settings (which the station's user
# reads), in a file only its owner can read; its password is shown once, when it is created.
# Settings of an earlier run that still hold it give it up to that file.
supervisor=$data/supervisor.ini
senha_nova=
if [ ! -f "$supervisor" ]; then
  usuario_supervisor=$(ini supervisor usuario)
  senha_supervisor=$(ini supervisor senha)
  if [ -z "$senha_supervisor" ]; then
    senha_supervisor=$(random_password 12)
    senha_nova=1
  fi
  # The supervisor types the password into dialogs that pass it on in lower case.
  (umask 077; printf '[supervisor]\nusuario=%s\nsenha=%s\n' "${usuario_supervisor:-supervisor}" \
     "${senha_supervisor,,}" > "$supervisor")
fi
chmod 600 "$supervisor"
sed -i '/^\[supervisor\]/,/^\[/{/^\[supervisor\]/d;/^\[/!d}' "$settings"
port=$(ini banco porta)
plant_demo_logins() {
  plant_login "$sock" "$port" "$(ini banco usuario)" "$(ini banco senha)"
  plant_login "$sock" "$port" "$(ini supervisor usuario "$supervisor")" "$(ini supervisor senha "$supervisor")"
}

step "Creating the database cluster" pg_init "$cluster"
if ! pg_running "$cluster"; then
  step "Starting the database (port $port)" pg_start "$cluster" "$sock" "$port"
fi
# A demo database built before the migrations were folded into the schema baseline is rebuilt
# (the logins, cluster-wide, stay; the role password and the demo plant are set up again).
if plant_db_predates_baseline "$sock" "$port" desossa_demo; then
  step "The demo database predates the current schema baseline: rebuilding it" \
    plant_db_drop "$sock" "$port" desossa_demo
fi
step "Bringing the demo plant up to date" plant_db "$sock" "$port" desossa_demo "$(ini banco senha_papel)" demo
# The demo works on today's orders whatever day its database was created.
step "Moving the demo plant's orders to today" \
  pg_psql "$sock" "$port" desossa_demo -c "set role varno_owner" -c "select public.demo_traz_para_hoje()"
step "Creating the logins" plant_demo_logins
# The demo's TCP scale listens where this run starts its simulator.
demo_porta_balanca_tcp() {
  pg_psql "$sock" "$port" desossa_demo -v porta="$balanca_tcp_porta" <<'SQL'
update varno_pcp.parametro_balanca_item set ip_porta = cast(:'porta' as integer)
 where id_parametro_balanca_item in (2, 910) and ip = '127.0.0.1';
SQL
}
step "Pointing the TOLEDO scale at port $balanca_tcp_porta" demo_porta_balanca_tcp

if [ -n "$senha_nova" ]; then
  linha_supervisor="password: $(ini supervisor senha "$supervisor")   (shown this once; kept in $supervisor)"
else
  linha_supervisor="password kept in $supervisor"
fi
cat <<MSG
Demo plant ready: database desossa_demo on port $port.
  operator   login: $(ini banco usuario)   password: $(ini banco senha)   (kept in $settings)
  supervisor login: $(ini supervisor usuario "$supervisor")   $linha_supervisor
  Stop the database: $PG_BIN/pg_ctl -D $cluster stop
MSG

# The demo workstation and its simulated devices, stopped when the host ends.
export ClientName=${DESOSSA_DEMO_ESTACAO:-BALANCA-DEMO}
mkdir -p "$devices"
headless=
[ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && headless=1
# Without a display the station confirms the scale's weighings before it is rendered: pieces put
# on the scale in turn settle at 12.345 kg and at 9.870 kg and are taken off, for half an hour.
roteiro=()
if [ -n "$headless" ]; then
  ciclo="I3.215 I8.7 I11.94 I12.3 E12.345x30 I6.1 I0.4 E0x10 I2.5 I7.85 I9.9 E9.870x30 I4.2 I0.1 E0x10"
  roteiro=(--roteiro "E0x5 $(for _ in $(seq 200); do printf '%s ' "$ciclo"; done)")
fi
simuladores=()
"$top/build/bin/simulador-balanca" --pty "$devices/balanca" "${roteiro[@]}" >"$devices/balanca.log" 2>&1 &
simuladores+=($!)
"$top/build/bin/simulador-balanca" --tcp "$balanca_tcp_porta" --modelo toledo >"$devices/balanca-tcp.log" 2>&1 &
simuladores+=($!)
balanca_tcp_pid=$!
[ -p "$devices/leitor.entrada" ] || mkfifo "$devices/leitor.entrada"
"$top/build/bin/simulador-leitor" --pty "$devices/leitor" --entrada "$devices/leitor.entrada" \
  >"$devices/leitor.log" 2>&1 &
simuladores+=($!)
# The label printer: every label received lands as a file of its own in .data/etiquetas.
etiquetas=$data/etiquetas
mkdir -p "$etiquetas"
socat "TCP-LISTEN:$etiquetas_porta,bind=127.0.0.1,reuseaddr,fork" \
  "SYSTEM:cat > '$etiquetas'/etiqueta-\$(date +%Y%m%d-%H%M%S-%N).prn" 2>"$devices/etiquetas.log" &
simuladores+=($!)
etiquetas_pid=$!
trap 'kill "${simuladores[@]}" 2>/dev/null || true' EXIT
# listening NAME PID PORT LOG: the device PID started listens on PORT of 127.0.0.1 within 10 s;
# otherwise the demo says so and ends (a label or a weight would go nowhere, or to another's).
listening() {
  local name=$1 pid=$2 porta=$3 saida=$4
  printf 'Checking that %s listens on 127.0.0.1:%s... ' "$name" "$porta"
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "failed: it did not start (see $saida):"; tail -n 5 "$saida" | sed 's/^/  /'; exit 1
    fi
    # A listening socket of the port (state 0A) in the kernel's table.
    if grep -qE "^ *[0-9]+: [0-9A-F]{8}:$(printf '%04X' "$porta") [0-9A-F]{8}:0000 0A" /proc/net/tcp; then
      echo ok; return 0
    fi
    sleep 0.1
  done
  echo "failed: nothing listens there after 10 s (see $saida)"; exit 1
}
listening "the label printer ZEBRA" "$etiquetas_pid" "$etiquetas_porta" "$devices/etiquetas.log"
listening "the TOLEDO scale" "$balanca_tcp_pid" "$balanca_tcp_porta" "$devices/balanca-tcp.log"
cat <<MSG
Workstation $ClientName: scale on $devices/balanca (COM1), TOLEDO scale on 127.0.0.1:$balanca_tcp_porta,
  barcode reader on $devices/leitor (COM2); to read a label: echo CODE > $devices/leitor.entrada
  label printer ZEBRA on 127.0.0.1:$etiquetas_porta (the station's port, PORTIMPRESSORA.INI in $data):
  labels land in $etiquetas
MSG
# The station's labels go to ZEBRA: the quartering printer reads its port from the current folder.
cd "$data"
[ -f PORTIMPRESSORA.INI ] || printf '[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=ZEBRA\r\n' > PORTIMPRESSORA.INI
# The demo's per-user settings folder lives in .data, not in the user's own: the printer port
# file PORT.INI goes to .data/config/desossa/ (a PORT.INI left in .data by an older demo is
# carried over there by the station).
export XDG_CONFIG_HOME=$data/config
porta_ini=$XDG_CONFIG_HOME/desossa/PORT.INI
[ -f "$porta_ini" ] || [ ! -f PORT.INI ] || { mkdir -p "${porta_ini%/*}"; cp PORT.INI "$porta_ini"; }
# The graphic packages ("&Carregar GRF" at the station) go to ZEBRA too: the port line of PORT.INI.
if ! grep -qs '^\[PORTA\]' "$porta_ini"; then
  mkdir -p "${porta_ini%/*}"
  { printf '[PORTA] ZEBRA\r\n'; cat "$porta_ini" 2>/dev/null || true; } > "$porta_ini.novo"
  mv "$porta_ini.novo" "$porta_ini"
fi
export DESOSSA_SETTINGS=$settings
imprime() { "$top/build/bin/imprime-etiqueta" --host "$sock" --port "$port" --dbname desossa_demo \
  --user postgres --porta ZEBRA "$@"; }

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$data/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
host=("$top/build/bin/desossa-host" --settings "$settings")
if [ -n "$headless" ]; then
  shot=$data/screenshot.png
  shot_station=$data/screenshot-estacao.png
  cat <<MSG
No display: to use the station run  xvfb-run -a $0
Rendering the board to $shot and the station of its order, weighing on the scale, to $shot_station.
MSG
  echo "After the station is rendered, its supervisor prints a second copy of the label of the order's first weighing."
  DESOSSA_REPRINT_PASSWORD=$(ini supervisor senha "$supervisor") QT_QPA_PLATFORM=offscreen "${host[@]}" \
    --screenshot "$shot" --screenshot-station "$shot_station" --screenshot-product 1001 \
    --reprint-user "$(ini supervisor usuario "$supervisor")" --reprint-reason 1 "$@" 2>>"$log"
  status=$?
  shot_labels=$data/screenshot-etiquetas.png
  echo "Reading at line DESOSSA CARCAÇA a carcass piece (weighed on the scale), a box, hook trolley G7001 and a"
  echo "  box of pallet 1951, which dismantles the pallet (confirmed from their labels); rendering the station to"
  echo "  $shot_labels."
  pg_psql "$sock" "$port" desossa_demo -c "set role varno_owner" -c "select public.demo_repoe_etiquetas_carcaca()" \
    -c "select public.demo_repoe_pallet_carcaca()" -c "select public.demo_repoe_retornos()" >>"$log" 2>&1 || status=1
  shot_reversal=$data/screenshot-estorno.png
  shot_return=$data/screenshot-retorno.png
  echo "Then reversing box 150000000011 by its label (Alt+F10; the dialog with the label found rendered to"
  echo "  $shot_reversal) and the order's last weighing (F10); then returning part of box 150000000021 at"
  echo "  \"&Retornar Matéria-Prima\" on the scale's weight less a tare of 9 kg (the screen rendered to $shot_return)."
  QT_QPA_PLATFORM=offscreen "${host[@]}" --labels-line "DESOSSA CARCAÇA" \
    --labels "A:R100000000150111 L:150000000011 L:G7001 L:190000001951" --screenshot-labels "$shot_labels" \
    --reverse-label 150000000011 --screenshot-reversal "$shot_reversal" \
    --return-label 150000000021 --return-tare 9.000 --screenshot-return "$shot_return" "$@" 2>>"$log" || status=1
  reversals=$(pg_psql "$sock" "$port" desossa_demo -Atc "select string_agg(case tipo_estorno when 'E' then 'label '
             when 'U' then 'last weighing ' else 'hook trolley ' end || coalesce(etiqueta, '') || ' (weighing '
             || numero || ', ' || peso || ' kg)', '; ' order by id_estorno_pesagem_desossa)
             from varno_pec.estorno_pesagem_desossa where data_estorno >= localtimestamp(0) - interval '10 minutes'" \
             2>>"$log" || true)
  echo "  Reversed: ${reversals:-nothing}."
  [ -n "$reversals" ] || status=1
  returns=$(pg_psql "$sock" "$port" desossa_demo -Atc "select string_agg(l.numero_caixa || ' (' || r.peso_retorno || ' kg)', '; ')
             from varno_pec.entrada_desossa_retorno r join varno_pcp.lote_entrada l on l.id_lote_entrada = r.id_lote_entrada_retorno" \
             2>>"$log" || true)
  echo "  Returned: ${returns:-nothing}."
  [ -n "$returns" ] || status=1
  pallet=$(pg_psql "$sock" "$port" desossa_demo -Atc "select case when data_desmontagem is null then 'whole'
             else 'dismantled at ' || to_char(data_desmontagem, 'HH24:MI:SS') end from varno_pcp.pallet where id_pallet = 1951" \
             2>>"$log" || true)
  echo "  Pallet 1951: ${pallet:-unknown}."
  shot_pallets=$data/screenshot-pallets.png
  echo "Feeding at line DESOSSA CARCAÇA pallet P2351 box by box (\"Leitor\"), then weighing once on the scale the"
  echo "  hanging-rail pallet P2352 and the grouped lots OP00000150100001501 (production table 1501),"
  echo "  RP00000235400001501 (receiving 2354) and RP00000235500001501 (export receiving 2355, reserved for sales"
  echo "  order 2355); rendering the station to $shot_pallets."
  pg_psql "$sock" "$port" desossa_demo -c "set role varno_owner" -c "select public.demo_repoe_etiquetas_carcaca()" \
    -c "select public.demo_repoe_pallets()" -c "select public.demo_repoe_pallet_exportacao()" >>"$log" 2>&1 || status=1
  QT_QPA_PLATFORM=offscreen "${host[@]}" --labels-line "DESOSSA CARCAÇA" \
    --labels "L:P2351 A:P2352 A:OP00000150100001501 A:RP00000235400001501 A:RP00000235500001501" \
    --screenshot-labels "$shot_pallets" \
    "$@" 2>>"$log" || status=1
  pallets=$(pg_psql "$sock" "$port" desossa_demo -Atc "select string_agg(le.numero_caixa || ' ' || d.peso || ' kg', '; '
             order by d.id_pesagem_desossa) from varno_pec.pesagem_desossa d
             join varno_pcp.lote_entrada le on le.id_lote_entrada = d.id_lote_entrada
             where d.id_ordem_producao = 1501 and le.sequencial_produto = 1501
               and (le.id_lote_entrada between 23511 and 23542 or le.id_lote_entrada >= 1000000)" 2>>"$log" || true)
  echo "  Weighed: ${pallets:-nothing}."
  [ -n "$pallets" ] || status=1
  pedido=$(pg_psql "$sock" "$port" desossa_demo -Atc "select quantidade_atendida || ' box(es), ' || peso_atendido || ' kg'
             from varno_ven.item_pedido where id_item_pedido = 2355" 2>>"$log" || true)
  echo "  Sales order 2355 still reserves: ${pedido:-unknown}."
  echo "Printing the demo's layouts to ZEBRA: the destination's and the line's (record layouts) and the box template."
  imprime --layout 1 --param LOTE=0042 --param DIA=7 --param "DATA_PRODUCAO=$(date +%F)" \
    --param "DATA_ABATE=$(date -d yesterday +%F)"
  imprime --layout 1001 --param ID_ORDEM_PRODUCAO=5001
  imprime --layout 1002 --param CODIGO_PRODUTO=1001 --param NUMERO_CAIXA=080000000005 --param PESO=21.35 \
    --param "DATA_PRODUCAO=$(date +%F)"
  for _ in $(seq 50); do [ "$(find "$etiquetas" -name '*.prn' -newer "$shot" | wc -l)" -ge 4 ] && break; sleep 0.1; done
  segunda_via=$(grep -l '2a VIA' $(find "$etiquetas" -name '*.prn' -newer "$shot") 2>/dev/null | tail -1 || true)
  if [ -n "$segunda_via" ]; then
    echo "The second copy, with its \"2a VIA\" mark: $segunda_via"
  else
    echo "The second copy did not reach the printer (see $log)."; status=1
  fi
  echo "Labels received:"; ls -1 "$etiquetas" | tail -4 | sed "s|^|  $etiquetas/|"
  exit $status
fi
echo "Starting the station (close its window to end the demo)."
"${host[@]}" "$@"
