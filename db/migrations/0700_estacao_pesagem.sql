-- What the weighing station reads when it opens and while it weighs: the operator's weighing
-- permissions, the company's production, sales, label-numbering and European-Union parameters,
-- lot parameters with their species, users and families, typifications, industrial recipients,
-- warehouses and storage addresses, the product's tares, the order's receiving links, the
-- columns of a weighing row, and the slaughter destinations of the sales orders with their
-- requirements. Tables that other parts of the plant may create first are created only when
-- missing and completed column by column.

-- Employees: the login (USERNAME) and the deboning-weighing permissions (1 = allowed).
create table if not exists varno_rh.funcionario (
  id_funcionario integer primary key,
  nome           varchar(100) not null
);
alter table varno_rh.funcionario
  add column if not exists username varchar(63),
  -- may weigh by hand at all, may weigh by hand at the deboning station
  add column if not exists permite_pesagem_desossa_manual numeric(1) default 0,
  add column if not exists pesagem_desossa_manual numeric(1) default 0,
  -- a stable scale weight may confirm by itself
  add column if not exists permitir_pesagem_desossa_aut numeric(1) default 0,
  -- may type the weight while reading labels
  add column if not exists pesagem_desossa_leitor numeric(1) default 0;
create index if not exists funcionario_username on varno_rh.funcionario (lower(trim(username)));

-- Production parameters of the company used by the station. HORA_INICIO_DIA: when the
-- production day begins; weight limits of a piece; most pieces on one hook trolley; movement
-- type of quarters entering; fixed trolley and hook-trolley tares (TARA_FIXA_DESOSSA = 1).
alter table varno_pcp.parametros
  add column if not exists hora_inicio_dia time(0),
  add column if not exists limite_peso_minimo numeric(14,3),
  add column if not exists limite_peso_maximo numeric(14,3),
  add column if not exists pecas_maxima_gancheira integer,
  add column if not exists tipo_mov_quarteio_entrada integer,
  add column if not exists utiliza_quebra_frio_desossa numeric(1) default 0,
  add column if not exists data_abate_mercado_destino numeric(1) default 0,
  add column if not exists exige_produto_materia_prima_op numeric(1) default 0,
  add column if not exists utiliza_controle_producao numeric(1),
  add column if not exists tara_fixa_desossa numeric(1) default 0,
  add column if not exists tara_carretilha numeric(14,3),
  add column if not exists tara_gancheira numeric(14,3);

-- Slaughter parameters of the company: 1 when the plant is enabled for the European Union.
create table if not exists varno_pec.parametros (
  codigo_empresa integer primary key references varno_fis.empresa
);
alter table varno_pec.parametros
  add column if not exists habilitado_ue numeric(1) default 0;

-- Companies: the federal inspection number printed on labels.
alter table varno_fis.empresa
  add column if not exists sif varchar(10);

-- Configuration: the scale file of plants that read the weight from a file.
alter table varno.config_varno
  add column if not exists arquivo_balanca_desossa varchar(260);

-- Lot parameters: the company they belong to, the species, users and families they allow.
create table if not exists varno_pcp.parametro_lote (
  id_parametro_lote integer primary key,
  numero_lote       varchar(30) not null
);
alter table varno_pcp.parametro_lote
  add column if not exists codigo_empresa integer;

create table if not exists varno_pcp.parametro_lote_especie (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  id_especie_gado   integer not null references varno_pec.especie_gado,
  primary key (id_parametro_lote, id_especie_gado)
);

create table if not exists varno_pcp.parametro_lote_usuario (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  usuario           varchar(63) not null,
  primary key (id_parametro_lote, usuario)
);
create index if not exists parametro_lote_usuario_usuario
  on varno_pcp.parametro_lote_usuario (lower(trim(usuario)));

create table if not exists varno_pcp.familia_lote (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  id_familia        integer not null references varno_pcp.familia,
  primary key (id_parametro_lote, id_familia)
);

-- Carcass typifications (with their price discount and short code).
create table if not exists varno_pec.tipificacao_gado (
  id_tipificacao_gado integer primary key,
  descricao           varchar(100) not null
);
alter table varno_pec.tipificacao_gado
  add column if not exists desconto numeric(8,2),
  add column if not exists sigla varchar(10);

-- Industrial recipients (tubs, trolleys with rods) and their empty weight.
create table if not exists varno_pcp.recipiente_industrial (
  id_recipiente_industrial integer primary key,
  codigo                   varchar(20) not null,
  descricao                varchar(100) not null
);
alter table varno_pcp.recipiente_industrial
  add column if not exists peso numeric(14,3) not null default 0;

-- Label numbering of a company: the box-number format and whether the plant code is printed.
create table if not exists varno_pcp.parametro_numero_etiqueta (
  codigo_empresa integer primary key references varno_fis.empresa
);
alter table varno_pcp.parametro_numero_etiqueta
  add column if not exists formato_numero_caixa varchar(40),
  add column if not exists imprime_empresa numeric(1) default 0;

-- Warehouses (DEVOLUCAO = 1: returns go there) and their storage addresses.
create table if not exists varno_mat.almoxarifado (
  codigo_almoxarifado integer primary key,
  descricao           varchar(100) not null
);
alter table varno_mat.almoxarifado
  add column if not exists codigo_empresa integer,
  add column if not exists devolucao numeric(1) default 0;

create table if not exists varno_mat.endereco_almoxarifado (
  id_endereco_almoxarifado integer primary key,
  codigo_almoxarifado      integer not null references varno_mat.almoxarifado,
  descricao                varchar(100) not null
);
create index if not exists endereco_almoxarifado_almoxarifado
  on varno_mat.endereco_almoxarifado (codigo_almoxarifado, descricao);

-- Sales parameters of the company: the warehouse of returned goods.
create table if not exists varno_ven.parametros (
  codigo_empresa integer primary key references varno_fis.empresa
);
alter table varno_ven.parametros
  add column if not exists almoxarifado_devolucao integer;

-- Products: unit, average gross weight (kilograms per piece), tares of the hook trolley, swing
-- bar and recipient rods, whether the product is weighed in an industrial recipient and whether
-- the station may skip reading its labels.
alter table varno_ven.produto
  add column if not exists codigo_unidade_medida varchar(6),
  add column if not exists peso_bruto numeric(14,3),
  add column if not exists tara_gancheira numeric(14,3),
  add column if not exists tara_balancim numeric(14,3),
  add column if not exists tara_vara numeric(14,3),
  add column if not exists utiliza_recipiente_industrial numeric(1) default 0,
  add column if not exists ignora_leitura_etiqueta numeric(1) default 0;
create index if not exists produto_codigo on varno_ven.produto (trim(codigo_produto));

-- Production orders: the receiving (and traced receiving item) whose goods they transform.
alter table varno_pcp.ordem_producao
  add column if not exists id_recepcao_produto integer,
  add column if not exists id_recepcao_item_rastreado integer;
create index if not exists ordem_producao_data on varno_pcp.ordem_producao (data);

-- Weighings: who weighed, typification, lot parameter, form of entry ('B' scale, 'M' manual,
-- 'L' reader, 'A' reader and scale), the traceability label read, the industrial recipient
-- with its weight, rods and rod tare, and the lot entry consumed.
alter table varno_pec.pesagem_desossa
  add column if not exists usuario varchar(63),
  add column if not exists id_tipificacao_gado integer,
  add column if not exists id_parametro_lote integer,
  add column if not exists forma_entrada varchar(1),
  add column if not exists etiqueta_rastreabilidade varchar(40),
  add column if not exists id_recipiente_industrial integer,
  add column if not exists peso_recipiente numeric(14,3),
  add column if not exists qtde_vara integer,
  add column if not exists tara_total_vara numeric(14,3),
  add column if not exists tara_balancim numeric(14,3),
  add column if not exists id_lote_entrada integer;

-- Slaughter destinations (markets) and what they require of a carcass: TIPO_DESTINO 'D' with
-- MERCADO_INTERNO = 1 is the domestic market. The flags (1 = required) say whether the
-- slaughter date must match the order's, pH, maturation, disqualification and chronology are
-- checked and labels are printed; the limits are the pH interval (plain and matured), the
-- maturation hours and the chronology months; MODELO_RASTREABILIDADE 'S', 'B' or 'N'.
create table if not exists varno_pec.destino_abate (
  id_destino_abate integer primary key,
  descricao        varchar(100) not null
);
alter table varno_pec.destino_abate
  add column if not exists tipo_destino varchar(1),
  add column if not exists mercado_interno numeric(1) default 0,
  add column if not exists data_abate numeric(1) default 0,
  add column if not exists ph numeric(1) default 0,
  add column if not exists tempo_maturacao numeric(1) default 0,
  add column if not exists classificado_abate numeric(1) default 0,
  add column if not exists imprime_etiqueta numeric(1) default 0,
  add column if not exists layout_etiqueta integer,
  add column if not exists quantidade_tempo numeric(6),
  add column if not exists modelo_rastreabilidade varchar(1),
  add column if not exists exigencia_cronologia numeric(1) default 0,
  add column if not exists mes_minino_cronologia numeric(4),
  add column if not exists mes_maximo_cronologia numeric(4),
  add column if not exists minimo_ph numeric(5,2),
  add column if not exists limite_ph numeric(5,2),
  add column if not exists minimo_ph_maturado numeric(5,2),
  add column if not exists limite_ph_maturado numeric(5,2);

-- Sales orders and the slaughter destination of their goods.
create table if not exists varno_ven.ordem_venda (
  id_ordem_venda integer primary key
);
alter table varno_ven.ordem_venda
  add column if not exists id_destino_abate integer;
