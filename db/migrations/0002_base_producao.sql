-- The plant database's schema baseline, part 2: production lines, the stations' scales, company
-- parameters, planning tables, production orders, weighings, lot entries, products, production
-- stops and what the production-entry board reads.

-- Production lines of the plant.
create table varno_pcp.linha_producao (
  id_linha_producao              integer primary key,
  codigo_empresa                 integer not null references varno_fis.empresa,
  descricao                      varchar(100) not null,
  tipo_processo                  varchar(1) not null default 'D',
  -- Production lines. TIPO_PROCESSO: 'D' deboning, 'T' tripe, 'I' industrialised, 'M' mixed.
  ativa                          numeric(1) not null default 1,
  codigo_almoxarifado_producao   integer,
  id_endereco_almoxarifado       integer,
  forma_entrada_padrao           varchar(1),
  codigo_fabrica                 integer,
  utiliza_retorno_materia_prima  numeric(1) default 0,
  tp_mov_entrada_retorno_des     integer,
  possui_etapas_producao         numeric(1) default 0,
  localiza_op_said_prod_codbarra numeric(1) default 0,
  id_layout_etq_entrada_desossa  integer,
  gera_materia_prima_produto     numeric(1) default 0,
  exibir_qntd_prog_ent_prod      numeric(1) default 0,
  permitir_subst_mp_ent_prod     numeric(1) default 0,
  bloqueia_materia_prima_vencida numeric(1) default 0,
  controla_turno_op              numeric(1) default 0,
  -- 1 when the label reading checks the provenances its orders accept.
  ativar_validacao_procedencia   numeric(1) default 0
);
create index linha_producao_empresa on varno_pcp.linha_producao (codigo_empresa, tipo_processo);

-- Device parameters of the weighing workstations: one row per station and company
-- (PARAMETRO_BALANCA), one row per scale of that station (PARAMETRO_BALANCA_ITEM) and the scale
-- models (BALANCA). A scale value left empty on an item is taken from the station's row.
-- Ports are Windows port names (COM1, mapped to a device by the program's settings) or device
-- paths. Character codes (inicio_string, fim_string) are numbers, 0 or empty for none.
create table varno_pcp.parametro_balanca (
  id_parametro_balanca           integer primary key,
  codigo_empresa                 integer not null references varno_fis.empresa,
  estacao                        varchar(60) not null,
  nome_alias                     varchar(60),
  armazena_buffer                numeric(1),
  balanca                        varchar(40),
  porta                          varchar(200),
  sleep                          numeric(6),
  caracter_estab                 varchar(1),
  caracter_zerada                varchar(1),
  mascara_string_peso            varchar(40),
  utiliza_estabilizacao_balanca  numeric(1) default 1,
  utiliza_estabilizacao_balancao numeric(1) default 1,
  tamanho_string                 numeric(4),
  numero_decimais                numeric(2),
  casas_decimais_arredonda_peso  numeric(2),
  inicio_string                  numeric(3),
  fim_string                     numeric(3),
  posicoes_peso                  numeric(4),
  posicoes_estab                 numeric(4),
  quantidade_verificacao_peso    numeric(4),
  variacao_verificacao_peso      numeric(10,3),
  bits_segundos                  numeric(7),
  bits_dados                     numeric(1),
  bits_parada                    numeric(2,1),
  paridade                       varchar(10) default 'NENHUM',
  controle_fluxo                 varchar(10) default 'NENHUM',
  intervalo_peso                 numeric(6),
  porta_leitor                   varchar(200),
  tipo_leitor                    varchar(1),
  string_inicio_leitor           varchar(10),
  string_fim_leitor              varchar(10),
  bits_segundos_leitor           numeric(7),
  bits_dados_leitor              numeric(1),
  bits_parada_leitor             numeric(2,1),
  paridade_leitor                varchar(10) default 'NENHUM',
  controle_fluxo_leitor          varchar(10) default 'NENHUM',
  enviar_feedback_leitor_serial  numeric(1),
  ativa_leitor_2                 numeric(1),
  porta_leitor_2                 varchar(200),
  tipo_leitor_2                  varchar(1),
  string_inicio_leitor_2         varchar(10),
  string_fim_leitor_2            varchar(10),
  tamanho_string_leitor_2        numeric(4),
  bits_segundos_leitor_2         numeric(7),
  bits_dados_leitor_2            numeric(1),
  bits_parada_leitor_2           numeric(2,1),
  paridade_leitor_2              varchar(10) default 'NENHUM',
  controle_fluxo_leitor_2        varchar(10) default 'NENHUM',
  env_feedback_leitor_serial_2   numeric(1),
  porta_leitor_ph                varchar(200),
  tipo_leitor_ph                 varchar(1),
  bits_segundos_leitor_ph        numeric(7),
  bits_dados_leitor_ph           numeric(1),
  bits_parada_leitor_ph          numeric(2,1),
  paridade_leitor_ph             varchar(10) default 'NENHUM',
  controle_fluxo_leitor_ph       varchar(10) default 'NENHUM',
  utiliza_leitor_ph              numeric(1),
  string_inicio_leitor_ph        varchar(10),
  string_fim_leitor_ph           varchar(10),
  tamanho_string_leitor_ph       numeric(4),
  tamanho_medicao_ph             numeric(4),
  posicao_inicio_medicao_ph      numeric(4),
  numero_decimais_medicao_ph     numeric(2),
  usa_spool_impressao_etiqueta   numeric(1),
  terminal_sem_porta_serial      numeric(1),
  utiliza_rfid                   numeric(1),
  equip_clas_utiliza             numeric(1),
  equip_clas_confirmacao_auto    numeric(1),
  equip_clas_carc_ini_str        varchar(10),
  equip_clas_carc_fim_str        varchar(10),
  equip_clas_porta               varchar(200),
  equip_clas_bits_segundos       numeric(7),
  equip_clas_bits_dados          numeric(1),
  equip_clas_bits_parada         numeric(2,1),
  equip_clas_paridade            varchar(10) default 'NENHUM',
  equip_clas_controle_fluxo      varchar(10) default 'NENHUM',
  equip_clas_inicio_toucinho     numeric(4),
  equip_clas_tamanho_toucinho    numeric(4),
  equip_clas_inicio_lombo        numeric(4),
  equip_clas_tamanho_lombo       numeric(4),
  equip_clas_inicio_pcm          numeric(4),
  equip_clas_tamanho_pcm         numeric(4),
  trocar_prod_balanca_zerada     numeric(1),
  porta_impressora_1             varchar(200),
  porta_impressora_2             varchar(200),
  terminal_dif                   numeric(1),
  -- '1' 203 dpi, '2' 300 dpi, '3' 600 dpi.
  resolucao_impressora_zebra     varchar(1) default '1'
);
create index parametro_balanca_estacao on varno_pcp.parametro_balanca (estacao, codigo_empresa);

-- Scale models: the decoding routine ('G' generic, anything else by model name).
create table varno_pcp.balanca (
  id_balanca                 integer primary key,
  descricao_balanca          varchar(60) not null,
  nome_modelo_balanca        varchar(40),
  rotina                     varchar(1),
  forma_envio_peso           numeric(1),
  posicao_inicio_seq_pesagem numeric(4),
  tamanho_seq_pesagem        numeric(4)
);

-- The scales of a station. comunicacao 'S' serial (porta), 'I' TCP (ip, ip_porta).
create table varno_pcp.parametro_balanca_item (
  id_parametro_balanca_item     integer primary key,
  id_parametro_balanca          integer not null references varno_pcp.parametro_balanca on delete cascade,
  id_balanca                    integer references varno_pcp.balanca,
  padrao                        numeric(1),
  comunicacao                   varchar(1) not null default 'S' check (comunicacao in ('S', 'I')),
  porta                         varchar(200),
  ip                            varchar(100),
  ip_porta                      numeric(5) check (ip_porta between 0 and 65535),
  detectar_porta_serial         numeric(1),
  comando_leitura_balanca       numeric(3),
  protocolo_captura_peso        numeric(1),
  armazena_buffer               numeric(1),
  sleep                         numeric(6),
  caracter_estab                varchar(1),
  caracter_zerada               varchar(1),
  mascara_string_peso           varchar(40),
  utiliza_estabilizacao_balanca numeric(1),
  tamanho_buffer                numeric(4),
  tamanho_string                numeric(4),
  numero_decimais               numeric(2),
  casas_decimais_arredonda_peso numeric(2),
  inicio_string                 numeric(3),
  fim_string                    numeric(3),
  posicoes_peso                 numeric(4),
  posicoes_estab                numeric(4),
  quantidade_verificacao_peso   numeric(4),
  variacao_verificacao_peso     numeric(10,3),
  bits_segundos                 numeric(7),
  bits_dados                    numeric(1),
  bits_parada                   numeric(2,1),
  paridade                      varchar(10),
  controle_fluxo                varchar(10),
  intervalo_peso                numeric(6),
  forma_envio_peso              numeric(1),
  posicao_inicio_seq_pesagem    numeric(4),
  tamanho_seq_pesagem           numeric(4)
);
create index parametro_balanca_item_estacao on varno_pcp.parametro_balanca_item (id_parametro_balanca);

-- The connection name of a scale: its serial port, else its address and TCP port. The scales
-- of a station sharing a connection name share one connection.
create function varno_pcp.porta_balanca_item(p_porta varchar, p_ip varchar, p_ip_porta numeric)
returns varchar language sql immutable as $$
  select coalesce(p_porta, p_ip || coalesce(':' || p_ip_porta::bigint::text, ''));
$$;

-- Stores the serial port where the station found its scale, for the next start.
create function varno_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
  p_id_parametro_balanca_item numeric, p_porta varchar) returns void
language sql volatile as $$
  update varno_pcp.parametro_balanca_item
     set porta = p_porta
   where id_parametro_balanca_item = p_id_parametro_balanca_item;
$$;

-- Company parameters of production planning and control.
create table varno_pcp.parametros (
  codigo_empresa                 integer primary key references varno_fis.empresa,
  -- 1 when the stations of the company record their production stops.
  utiliza_controle_paradas       integer not null default 0,
  -- Minutes without input after which a station records a stop by itself.
  tempo_ocioso_ctrl_paradas      numeric(6,2),
  -- Company parameters read by the board.
  id_parametros                  integer generated by default as identity unique,
  producao_por_local             numeric(1) default 0,
  controla_producao_terminal     numeric(1) not null default 0,
  reclas_produtos_entr_desossa   numeric(1) default 0,
  localiza_materia_prima_desossa numeric(1) default 0,
  -- Production parameters of the company used by the station. HORA_INICIO_DIA: when the
  -- production day begins; weight limits of a piece; most pieces on one hook trolley; movement
  -- type of quarters entering; fixed trolley and hook-trolley tares (TARA_FIXA_DESOSSA = 1).
  hora_inicio_dia                time(0),
  limite_peso_minimo             numeric(14,3),
  limite_peso_maximo             numeric(14,3),
  pecas_maxima_gancheira         integer,
  tipo_mov_quarteio_entrada      integer,
  utiliza_quebra_frio_desossa    numeric(1) default 0,
  data_abate_mercado_destino     numeric(1) default 0,
  exige_produto_materia_prima_op numeric(1) default 0,
  utiliza_controle_producao      numeric(1),
  tara_fixa_desossa              numeric(1) default 0,
  tara_carretilha                numeric(14,3),
  tara_gancheira                 numeric(14,3)
);

-- Production stops of the weighing stations: categories and reasons of a stop, and one row per
-- stop with when it began and ended, who was at the station and the line and plan it concerned.
create table varno_pcp.categoria_parada (
  id_categoria_parada integer primary key,
  descricao           varchar(100) not null
);

create table varno_pcp.categoria_parada_motivo (
  id_categoria_parada_motivo integer primary key,
  id_categoria_parada        integer not null references varno_pcp.categoria_parada,
  descricao                  varchar(100) not null
);
create index categoria_parada_motivo_categoria
  on varno_pcp.categoria_parada_motivo (id_categoria_parada);

create sequence varno_pcp.sq_controle_parada_producao;

create table varno_pcp.controle_parada_producao (
  id_controle_parada_producao integer primary key,
  id_linha_producao           integer references varno_pcp.linha_producao,
  id_tabela_pcp               integer,
  estacao_trabalho            varchar(60) not null,
  data_hora_inicio            timestamp(0) not null,
  data_hora_final             timestamp(0),
  operador                    varchar(63),
  -- 0 production entry, 1 production exit.
  origem_parada               integer not null default 0 check (origem_parada in (0, 1)),
  id_categoria_parada_motivo  integer references varno_pcp.categoria_parada_motivo,
  -- A closed stop has its reason.
  check (data_hora_final is null or id_categoria_parada_motivo is not null)
);
-- The open stops of a station are looked up at every start.
create index controle_parada_producao_aberta
  on varno_pcp.controle_parada_producao (estacao_trabalho)
  where data_hora_final is null;

-- Stock movement types (the return of raw material is entered with one of them).
create table varno_mat.tipo_movimentacao (
  id_tipo_movimentacao integer primary key,
  descricao            varchar(100) not null,
  especie_relacionada  varchar(10)
);

-- Shifts of the plant; a line that controls orders by shift lists only the current shift's.
create table varno_pcp.turno (
  id_turno    integer primary key,
  descricao   varchar(60) not null,
  hora_inicio time(0) not null,
  hora_fim    time(0) not null
);

-- The lines each login may work on.
create table varno_pcp.usuario_linha_producao (
  id_linha_producao integer not null references varno_pcp.linha_producao,
  usuario           varchar(63) not null,
  primary key (usuario, id_linha_producao)
);

-- Process steps and the steps of each line, in order.
create table varno_pcp.processo (
  id_processo integer primary key,
  descricao   varchar(100) not null
);

create table varno_pcp.linha_producao_processo (
  id_linha_producao_processo integer primary key,
  id_linha_producao          integer not null references varno_pcp.linha_producao,
  id_processo                integer not null references varno_pcp.processo,
  sequencia                  integer not null,
  -- 'A' automatic, 'M' manual.
  pesagem_entrada            varchar(1),
  pesagem_saida              varchar(1),
  agrupar                    numeric(1),
  imprimir_etiqueta          numeric(1)
);
create index linha_producao_processo_linha on varno_pcp.linha_producao_processo (id_linha_producao, sequencia);

-- Production locations and the location of each login.
create table varno_pcp.local_producao (
  id_local_producao integer primary key,
  codigo_empresa    integer not null references varno_fis.empresa,
  descricao         varchar(100) not null
);

create table varno_pcp.local_producao_usuario (
  id_local_producao_usuario integer primary key,
  id_parametros             integer not null references varno_pcp.parametros (id_parametros),
  usuario                   varchar(63) not null,
  id_local_producao         integer not null references varno_pcp.local_producao
);
create index local_producao_usuario_usuario on varno_pcp.local_producao_usuario (upper(usuario));

-- Provenances, families, products and lot parameters of the orders.
create table varno_pcp.procedencia (
  id_procedencia integer primary key,
  descricao      varchar(100) not null
);

create table varno_pcp.familia (
  id_familia                 integer primary key,
  descricao                  varchar(100) not null,
  -- The yield reference of a family: the piece type whose raw materials it groups (1 hindquarter,
  -- 2 "PA", 3 forequarter).
  referencia_rastreabilidade integer
);

-- Planning tables: the production plan of one line; closed when DATA_ENCERRAMENTO is set.
create table varno_pcp.tabela_pcp (
  id_tabela_pcp       integer primary key,
  id_linha_producao   integer not null references varno_pcp.linha_producao,
  descricao           varchar(200),
  data_encerramento   timestamp(0),
  -- Planning tables: the day they are programmed for, their family, origin ('T' hanging rail),
  -- priority, operation ('R' for the tables a tripe line lists) and state:
  -- SITUACAO 'P' programmed, 'I' started by production control, 'C' cancelled.
  data_programacao    date,
  id_familia          integer references varno_pcp.familia,
  origem              varchar(1),
  prioridade          integer,
  operacao            varchar(1),
  lote_abate_etiqueta numeric(1),
  situacao            varchar(1) not null default 'P',
  id_turno            integer references varno_pcp.turno
);
create index tabela_pcp_linha on varno_pcp.tabela_pcp (id_linha_producao);
create index tabela_pcp_linha_data on varno_pcp.tabela_pcp (id_linha_producao, data_programacao);
-- The station's day totals select the planning tables of one programming date, whatever the line.
create index tabela_pcp_data_origem on varno_pcp.tabela_pcp (data_programacao, origem);

-- Production orders of a planning table.
create table varno_pcp.ordem_producao (
  id_ordem_producao          integer primary key,
  codigo_empresa             integer not null references varno_fis.empresa,
  id_tabela_pcp              integer references varno_pcp.tabela_pcp,
  -- Production orders. SITUACAO 'P' open, 'A' closed.
  id_procedencia             integer references varno_pcp.procedencia,
  data                       date,
  data_abate                 date,
  quantidade                 numeric(14,3),
  situacao                   varchar(1) not null default 'P',
  placa                      varchar(10),
  codigo_unidade_medida      varchar(6),
  observacao                 varchar(2000),
  sequencial_produto         integer,
  id_parametro_lote          integer,
  id_processo                integer,
  -- The order's header on the report; NUMERO_CERTIFICADO is the sanitary certificate of the
  -- raw material.
  numero_certificado         varchar(30),
  -- Production orders: the receiving (and traced receiving item) whose goods they transform.
  id_recepcao_produto        integer,
  id_recepcao_item_rastreado integer,
  -- An order whose raw material must be production leftovers.
  sobra                      numeric(1) default 0,
  -- Production orders: the raw material's labels are not read at the station
  -- (IGNORA_LEITURA_ETIQUETA = 1), or they are read and the box weight stands without a check
  -- weighing on the scale (IGNORA_PESAGEM_CONFERENCIA = 1). Stock-control version 2 sets the
  -- station's form of entry from them.
  ignora_leitura_etiqueta    numeric(1) default 0,
  ignora_pesagem_conferencia numeric(1) default 0
);
create index ordem_producao_tabela_pcp on varno_pcp.ordem_producao (id_tabela_pcp);
create index ordem_producao_data on varno_pcp.ordem_producao (data);

-- Deboning weighings: one registered piece of a production order.
create table varno_pec.pesagem_desossa (
  id_pesagem_desossa       integer primary key,
  id_ordem_producao        integer not null references varno_pcp.ordem_producao,
  nome_terminal            varchar(60),
  data_movimento           timestamp(0) not null,
  -- Weighings: the net weight and the production location where it was weighed.
  peso                     numeric(14,3),
  id_local_producao        integer,
  -- Weighings: the piece's product, species, carcass quality, net weight and tares (kilograms).
  numero                   integer,
  sequencial_produto       integer,
  id_especie_gado          integer,
  id_qualidade_carcaca     integer,
  tara_gancheira           numeric(14,3),
  tara_carretilha          numeric(14,3),
  tara_balancim            numeric(14,3),
  -- Weighings: who weighed, typification, lot parameter, form of entry ('B' scale, 'M' manual,
  -- 'L' reader, 'A' reader and scale), the traceability label read, the industrial recipient
  -- with its weight, rods and rod tare, and the lot entry consumed.
  usuario                  varchar(63),
  id_tipificacao_gado      integer,
  id_parametro_lote        integer,
  forma_entrada            varchar(1),
  etiqueta_rastreabilidade varchar(40),
  id_recipiente_industrial integer,
  peso_recipiente          numeric(14,3),
  qtde_vara                integer,
  tara_total_vara          numeric(14,3),
  id_lote_entrada          integer,
  -- The weighing row: one registered piece of a production order.
  id_endereco_almoxarifado integer,
  id_registro_abate        bigint,
  banda                    numeric(1),
  tara_gancheira_produto   numeric(14,3),
  tara_carretilha_produto  numeric(14,3)
);
create index pesagem_desossa_terminal on varno_pec.pesagem_desossa (nome_terminal, data_movimento);
create index pesagem_desossa_ordem on varno_pec.pesagem_desossa (id_ordem_producao);
create index pesagem_desossa_ordem_produto
  on varno_pec.pesagem_desossa (id_ordem_producao, sequencial_produto);
create index pesagem_desossa_lote_entrada on varno_pec.pesagem_desossa (id_lote_entrada);
-- A weighing's number is unique in its order; the registration draws it under a lock.
create unique index pesagem_desossa_ordem_numero
  on varno_pec.pesagem_desossa (id_ordem_producao, numero);

-- Lot entries: one stock unit (box, quarter or piece) produced at a station.
create table varno_pcp.lote_entrada (
  id_lote_entrada          integer primary key,
  numero_caixa             varchar(30),
  id_tabela_pcp            integer references varno_pcp.tabela_pcp,
  nome_terminal            varchar(60),
  data_producao            date,
  -- A lot entry is in stock while it is not shipped (EXPEDIDO 0) and not tied to an order item.
  expedido                 numeric(1) default 0,
  id_item_pedido_lote      integer,
  sequencial_produto       integer,
  id_parametro_lote        integer,
  id_item_tabela_pcp       integer,
  quantidade               numeric(14,3),
  peso                     numeric(14,3),
  tara_total               numeric(14,3),
  usuario_criacao          varchar(63),
  -- The stock unit a weighing consumes (cancels), or that automatic quartering creates.
  cancelado                numeric(1) default 0,
  data_cancelamento        date,
  usuario_cancelamento     varchar(63),
  tipo_movimento           varchar(3),
  especie_movimento        varchar(3),
  data_validade            date,
  tipo_embalagem           integer,
  reimpressao              numeric(1) default 0,
  producao                 numeric(1) default 0,
  reprocessamento          numeric(1) default 0,
  tara_embalagem           numeric(14,3),
  tara_caixa               numeric(14,3),
  data_impressa            date,
  codigo_sif               varchar(10),
  codigo_almoxarifado      integer,
  id_endereco_almoxarifado integer,
  quarteio                 numeric(1) default 0,
  desossa                  numeric(1) default 0,
  origem                   varchar(2),
  data_etiqueta            timestamp(0),
  liberado                 numeric(1) default 1,
  id_linha_producao        integer,
  -- Lot entries: the stock columns of a box, quarter or piece. CANCELADO = 1 once a weighing
  -- consumed it; ESPECIE_MOVIMENTO 'DEV' with LIBERADO 0 is a return still open; PROCEDENCIA is
  -- the lot's own provenance (a slaughter destination); ID_RASTREIO_ORIGEM the tracked
  -- receiving item it came from.
  bloqueado                numeric(1),
  id_pallet                integer,
  id_item_recepcao_produto integer,
  data_abate               date,
  id_rastreio_origem       integer,
  procedencia              integer,
  segunda_via              numeric(1) default 0,
  id_gancheira             varchar(15)
);
create index lote_entrada_terminal on varno_pcp.lote_entrada (nome_terminal, data_producao);
create index lote_entrada_numero_caixa on varno_pcp.lote_entrada (numero_caixa);
create index lote_entrada_gancheira on varno_pcp.lote_entrada (id_gancheira);

create table varno_ven.produto (
  sequencial_produto            integer primary key,
  codigo_produto                varchar(20) not null,
  descricao                     varchar(120) not null,
  forma_movimentacao            varchar(1),
  -- Products: unit, average gross weight (kilograms per piece), tares of the hook trolley, swing
  -- bar and recipient rods, whether the product is weighed in an industrial recipient and whether
  -- the station may skip reading its labels.
  codigo_unidade_medida         varchar(6),
  peso_bruto                    numeric(14,3),
  tara_gancheira                numeric(14,3),
  tara_balancim                 numeric(14,3),
  tara_vara                     numeric(14,3),
  utiliza_recipiente_industrial numeric(1) default 0,
  ignora_leitura_etiqueta       numeric(1) default 0,
  codigo_material               integer,
  -- The trolley tare, whether the product is a shipping-list composition, and its technical sheet.
  tara_carretilha               numeric(14,3),
  apuracao_quantidade_expedida  numeric(1) default 0,
  romaneio_composicao           numeric(1) default 0,
  id_ficha_tecnica              integer,
  -- Products weighed as a carcass cap register the cap of their weighing.
  capote                        numeric(1) default 0,
  dias_validade                 integer,
  embalagem_individual          integer,
  embalagem_coletiva            integer,
  -- Products: how the product moves through production ('S' without labels, 'L' by lot), how its
  -- production is moved ('M' by hand) and its classification kind.
  movimentacao_producao         varchar(1),
  tipo_classificacao            varchar(3),
  -- 1 (the default) when the product's boxes get production labels
  imprimir_etiqueta_producao    numeric(1) default 1
);
create index produto_codigo on varno_ven.produto (trim(codigo_produto));
create index produto_codigo_material on varno_ven.produto (codigo_material);

create table varno_pcp.parametro_lote (
  id_parametro_lote integer primary key,
  numero_lote       varchar(30) not null,
  descricao         varchar(100),
  codigo_empresa    integer,
  origem            varchar(1),
  operacao          varchar(1),
  -- Lot parameters whose lots are production leftovers.
  sobra_producao    numeric(1) default 0
);

-- Items of a planning table; an item with a sales order is produced for export.
create table varno_pcp.item_tabela_pcp (
  id_item_tabela_pcp integer primary key,
  id_tabela_pcp      integer not null references varno_pcp.tabela_pcp,
  sequencial_produto integer,
  id_ordem_venda     integer
);
create index item_tabela_pcp_tabela on varno_pcp.item_tabela_pcp (id_tabela_pcp);

-- Orders assigned to stations, for companies that control production per terminal.
create table varno_pcp.ordem_producao_terminal (
  id_ordem_producao    integer not null references varno_pcp.ordem_producao,
  id_parametro_balanca integer not null references varno_pcp.parametro_balanca,
  primary key (id_ordem_producao, id_parametro_balanca)
);

-- Log of releases and closings of deboning orders.
create sequence varno_pec.sq_pesagem_desossa_log;

create table varno_pec.pesagem_desossa_log (
  id_pesagem_desossa_log integer primary key,
  id_pesagem_desossa     integer not null,
  data                   timestamp(0) not null,
  username               varchar(63),
  descricao              varchar(4000),
  liberacao              numeric(1),
  id_ordem_producao      integer
);
create index pesagem_desossa_log_ordem on varno_pec.pesagem_desossa_log (id_ordem_producao);

-- Activation history of planning tables: one row per period. SITUACAO 'A' active, 'E' in
-- production (both count as active), 'S' suspended, 'D' deactivated; the open period has no
-- DATA_FIM.
create sequence varno_pcp.sq_historico_horas_tabela_pcp;

create table varno_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp integer primary key default nextval('varno_pcp.sq_historico_horas_tabela_pcp'),
  id_tabela_pcp                 integer not null references varno_pcp.tabela_pcp,
  situacao                      varchar(1) not null check (situacao in ('A', 'E', 'S', 'D')),
  data_inicio                   timestamp(0) not null,
  data_fim                      timestamp(0),
  motivo_parada                 varchar(200),
  origem                        varchar(1),
  usuario                       varchar(63)
);
create index historico_horas_tabela_pcp_tabela
  on varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio desc, id_historico_horas_tabela_pcp desc);

-- The situation of a planning table and of its latest activation period, as one row (null values
-- when there is no such table or no period). The board and the station join it laterally to
-- their orders: as a single SELECT in SQL the server inlines it into their query, so no routine
-- is called per order. The two routines that give each value read it from here.
create function varno_pcp.situacao_plano(p_id_tabela_pcp integer)
returns table (situacao_tabela_pcp varchar, situacao_historico varchar)
language sql stable as $$
  select (select cast(case
                        when t.data_encerramento is not null then 'Encerrada'
                        when t.situacao = 'I' then 'Iniciada'
                        when t.situacao = 'C' then 'Cancelada'
                        else 'Programada'
                      end as varchar)
            from varno_pcp.tabela_pcp t
           where t.id_tabela_pcp = p_id_tabela_pcp),
         (select cast(case h.situacao
                        when 'A' then 'ATIVA'
                        when 'E' then 'EM PRODUÇÃO'
                        when 'S' then 'SUSPENSA'
                        else 'DESATIVADA'
                      end as varchar)
            from varno_pcp.historico_horas_tabela_pcp h
           where h.id_tabela_pcp = p_id_tabela_pcp
           order by h.data_inicio desc, h.id_historico_horas_tabela_pcp desc
           limit 1)
$$;

-- The situation of a planning table as production control sees it.
create function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
begin
  return (select s.situacao_tabela_pcp from varno_pcp.situacao_plano(cast(p_id_tabela_pcp as integer)) s);
end;
$$;

-- The situation of the latest activation period of a planning table (null without history).
create function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
begin
  return (select s.situacao_historico from varno_pcp.situacao_plano(cast(p_id_tabela_pcp as integer)) s);
end;
$$;

-- Changes the activation of a planning table: p_acao 'A' activates it, 'S' suspends it and 'E'
-- ends its production entry (deactivates it). The open period is closed and a new one begins
-- with the reason given.
create function varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(
  p_id_tabela_pcp numeric, p_motivo_parada varchar, p_acao varchar) returns void
language plpgsql volatile as $$
declare
  v_agora timestamp(0) := clock_timestamp()::timestamp(0);
  v_situacao varchar(1);
begin
  v_situacao := case upper(p_acao) when 'A' then 'A' when 'S' then 'S' when 'E' then 'D' end;
  if v_situacao is null then
    raise exception 'Ação % inválida para a tabela PCP %', p_acao, p_id_tabela_pcp;
  end if;
  if not exists (select 1 from varno_pcp.tabela_pcp where id_tabela_pcp = cast(p_id_tabela_pcp as integer)) then
    raise exception 'Tabela PCP % não encontrada', p_id_tabela_pcp;
  end if;
  update varno_pcp.historico_horas_tabela_pcp
     set data_fim = v_agora
   where id_tabela_pcp = cast(p_id_tabela_pcp as integer)
     and data_fim is null;
  insert into varno_pcp.historico_horas_tabela_pcp
         (id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, origem, usuario)
  values (cast(p_id_tabela_pcp as integer), v_situacao, v_agora,
          case when v_situacao = 'D' then v_agora end,
          p_motivo_parada, 'E', session_user);
end $$;

-- 1 when a planning table belongs to the current shift of its line. Only the production-entry
-- list (p_tipo 'M') is restricted, and only on lines that control orders by shift; a table
-- without a shift belongs to every shift.
create function varno_pcp.pkg_linha_producao__visualizaopturno(
  p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo varchar) returns integer
language sql stable as $$
  select case
           when coalesce(p_tipo, 'M') <> 'M' then 1
           when coalesce(l.controla_turno_op, 0) <> 1 then 1
           when tu.id_turno is null then 1
           when tu.hora_inicio <= tu.hora_fim
             then case when localtime(0) >= tu.hora_inicio and localtime(0) < tu.hora_fim then 1 else 0 end
           else case when localtime(0) >= tu.hora_inicio or localtime(0) < tu.hora_fim then 1 else 0 end
         end
    from varno_pcp.linha_producao l
    left join varno_pcp.tabela_pcp t on t.id_tabela_pcp = cast(p_id_tabela_pcp as integer)
    left join varno_pcp.turno tu on tu.id_turno = t.id_turno
   where l.id_linha_producao = cast(p_id_linha_producao as integer);
$$;
