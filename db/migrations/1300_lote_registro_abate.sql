-- What the station reads about a read label: the stock columns of a lot entry, the quarter a
-- lot came from, the slaughter record of its carcass with the slaughter lot, day and age class,
-- the pallet it lies on and the product receiving that brought it in. Tables that other parts of
-- the plant may create first are created only when missing and completed column by column.

-- Products: how the product moves through production ('S' without labels, 'L' by lot), how its
-- production is moved ('M' by hand) and its classification kind.
alter table varno_ven.produto
  add column if not exists movimentacao_producao varchar(1),
  add column if not exists tipo_classificacao varchar(3),
  add column if not exists apuracao_quantidade_expedida numeric(1) default 0;

-- Lot entries: the stock columns of a box, quarter or piece. CANCELADO = 1 once a weighing
-- consumed it; ESPECIE_MOVIMENTO 'DEV' with LIBERADO 0 is a return still open; PROCEDENCIA is
-- the lot's own provenance (a slaughter destination); ID_RASTREIO_ORIGEM the tracked
-- receiving item it came from.
alter table varno_pcp.lote_entrada
  add column if not exists cancelado numeric(1) default 0,
  add column if not exists data_cancelamento date,
  add column if not exists usuario_cancelamento varchar(63),
  add column if not exists tipo_movimento varchar(3),
  add column if not exists especie_movimento varchar(3),
  add column if not exists data_validade date,
  add column if not exists liberado numeric(1) default 1,
  add column if not exists bloqueado numeric(1),
  add column if not exists codigo_almoxarifado integer,
  add column if not exists id_endereco_almoxarifado integer,
  add column if not exists id_pallet integer,
  add column if not exists id_item_recepcao_produto integer,
  add column if not exists data_abate date,
  add column if not exists codigo_sif varchar(10),
  add column if not exists quarteio numeric(1) default 0,
  add column if not exists id_rastreio_origem integer,
  add column if not exists procedencia integer;
create index if not exists lote_entrada_numero_caixa on varno_pcp.lote_entrada (numero_caixa);

-- Pallets: DESMONTAR_AUTOMATICO = 1 when the pallet is taken apart by itself when read.
create table if not exists varno_pcp.pallet (
  id_pallet integer primary key
);
alter table varno_pcp.pallet
  add column if not exists desmontar_automatico numeric(1) default 0;

-- Product receivings (goods brought in from outside) and their items; a composed item names
-- the product it came from.
create table if not exists varno_ven.recepcao_produto (
  id_recepcao_produto integer primary key
);
alter table varno_ven.recepcao_produto
  add column if not exists id_destino_abate integer,
  add column if not exists tipo_recepcao varchar(1);

create table if not exists varno_ven.item_recepcao_produto (
  id_item_recepcao_produto integer primary key,
  id_recepcao_produto      integer not null
);
alter table varno_ven.item_recepcao_produto
  add column if not exists sequencial_produto integer,
  add column if not exists sequencial_produto_origem integer;
create index if not exists item_recepcao_produto_recepcao on varno_ven.item_recepcao_produto (id_recepcao_produto);

-- Tracked receiving items: a received carcass piece with its slaughter date, pH and sanitary
-- maturation hours.
create table if not exists varno_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado integer primary key
);
alter table varno_pcp.recepcao_item_rastreado
  add column if not exists id_item_recepcao_produto integer,
  add column if not exists data_abate date,
  add column if not exists valor_ph numeric(5,2),
  add column if not exists maturacao_sanitaria numeric(6);

-- Slaughter days and age classes (months).
create table if not exists varno_pec.dia (
  id_dia integer primary key
);
alter table varno_pec.dia
  add column if not exists numero_dia integer;

create table if not exists varno_pec.idade (
  id_idade integer primary key
);
alter table varno_pec.idade
  add column if not exists descricao varchar(60),
  add column if not exists meses_inicio integer,
  add column if not exists meses_fim integer;

-- Slaughter lots: the lot number, its sequence and the destination the lot was slaughtered for.
create table if not exists varno_pec.lote_abate (
  id_lote_abate integer primary key
);
alter table varno_pec.lote_abate
  add column if not exists numero_lote varchar(30),
  add column if not exists sequencia integer,
  add column if not exists data_abate date,
  add column if not exists id_destino_abate integer;

-- Slaughter records: one carcass, numbered with 13 digits (a traceability label carries the
-- number). PROCEDENCIA_FINAL and PROCEDENCIA_FINAL_B are the provenance (a slaughter
-- destination) of sides A and B; CLASSIFICACAO_CHILE_A and _B their Chile classification.
create table if not exists varno_pec.registro_abate (
  id_registro_abate bigint primary key
);
alter table varno_pec.registro_abate
  add column if not exists id_carcaca_pesagem bigint,
  add column if not exists id_lote_abate integer,
  add column if not exists data_abate date,
  add column if not exists sequencia_abate integer,
  add column if not exists numero_brinco varchar(30),
  add column if not exists id_dia integer,
  add column if not exists id_idade integer,
  add column if not exists id_especie_gado integer,
  add column if not exists id_tipificacao_gado integer,
  add column if not exists id_qualidade_carcaca integer,
  add column if not exists procedencia_final integer,
  add column if not exists procedencia_final_b integer,
  add column if not exists classificacao_chile_a varchar(10),
  add column if not exists classificacao_chile_b varchar(10);
alter table varno_pec.registro_abate alter column id_carcaca_pesagem type bigint;
create index if not exists registro_abate_carcaca on varno_pec.registro_abate (id_carcaca_pesagem);
create index if not exists registro_abate_lote on varno_pec.registro_abate (id_lote_abate);

-- Quarters: a carcass side or piece weighed and labelled, and the lot entry it became.
create table if not exists varno_pcp.quarteio (
  id_quarteio integer primary key
);
alter table varno_pcp.quarteio
  add column if not exists id_lote_entrada integer,
  add column if not exists id_registro_abate bigint,
  add column if not exists id_carcaca_pesagem bigint,
  add column if not exists banda integer,
  add column if not exists tipo_peca integer;
alter table varno_pcp.quarteio alter column id_registro_abate type bigint;
alter table varno_pcp.quarteio alter column id_carcaca_pesagem type bigint;
create index if not exists quarteio_lote_entrada on varno_pcp.quarteio (id_lote_entrada);

-- Slaughter destinations: the market's code.
alter table varno_pec.destino_abate
  add column if not exists sigla varchar(10);
