-- The plant database's schema baseline, part 3: what the weighing station and its summary report
-- read: species and qualities, employees, lot parameters, warehouses, slaughter destinations,
-- label layouts, technical sheets and weight classes.

-- Cattle species and carcass qualities of the slaughter.
create table varno_pec.especie_gado (
  id_especie_gado integer primary key,
  descricao       varchar(100) not null
);

create table varno_pec.qualidade_carcaca (
  id_qualidade_carcaca integer primary key,
  descricao            varchar(100) not null
);

-- Employees: the login (USERNAME) and the deboning-weighing permissions (1 = allowed).
create table varno_rh.funcionario (
  id_funcionario                 integer primary key,
  nome                           varchar(100) not null,
  username                       varchar(63),
  -- may weigh by hand at all, may weigh by hand at the deboning station
  permite_pesagem_desossa_manual numeric(1) default 0,
  pesagem_desossa_manual         numeric(1) default 0,
  -- a stable scale weight may confirm by itself
  permitir_pesagem_desossa_aut   numeric(1) default 0,
  -- may type the weight while reading labels
  pesagem_desossa_leitor         numeric(1) default 0,
  -- may print second copies of box labels
  permite_impressao_2_via        numeric(1) default 0
);
create index funcionario_username on varno_rh.funcionario (lower(trim(username)));

-- Slaughter parameters of the company: 1 when the plant is enabled for the European Union.
create table varno_pec.parametros (
  codigo_empresa integer primary key references varno_fis.empresa,
  habilitado_ue  numeric(1) default 0
);

create table varno_pcp.parametro_lote_especie (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  id_especie_gado   integer not null references varno_pec.especie_gado,
  primary key (id_parametro_lote, id_especie_gado)
);

create table varno_pcp.parametro_lote_usuario (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  usuario           varchar(63) not null,
  primary key (id_parametro_lote, usuario)
);
create index parametro_lote_usuario_usuario
  on varno_pcp.parametro_lote_usuario (lower(trim(usuario)));

create table varno_pcp.familia_lote (
  id_parametro_lote integer not null references varno_pcp.parametro_lote,
  id_familia        integer not null references varno_pcp.familia,
  primary key (id_parametro_lote, id_familia)
);

-- Carcass typifications (with their price discount and short code).
create table varno_pec.tipificacao_gado (
  id_tipificacao_gado integer primary key,
  descricao           varchar(100) not null,
  desconto            numeric(8,2),
  sigla               varchar(10)
);

-- Industrial recipients (tubs, trolleys with rods) and their empty weight.
create table varno_pcp.recipiente_industrial (
  id_recipiente_industrial integer primary key,
  codigo                   varchar(20) not null,
  descricao                varchar(100) not null,
  peso                     numeric(14,3) not null default 0
);

-- Label numbering of a company: the box-number format and whether the plant code is printed.
create table varno_pcp.parametro_numero_etiqueta (
  codigo_empresa       integer primary key references varno_fis.empresa,
  formato_numero_caixa varchar(40),
  imprime_empresa      numeric(1) default 0
);

-- Warehouses (DEVOLUCAO = 1: returns go there) and their storage addresses.
create table varno_mat.almoxarifado (
  codigo_almoxarifado integer primary key,
  descricao           varchar(100) not null,
  codigo_empresa      integer,
  devolucao           numeric(1) default 0
);

create table varno_mat.endereco_almoxarifado (
  id_endereco_almoxarifado integer primary key,
  codigo_almoxarifado      integer not null references varno_mat.almoxarifado,
  descricao                varchar(100) not null
);
create index endereco_almoxarifado_almoxarifado
  on varno_mat.endereco_almoxarifado (codigo_almoxarifado, descricao);

-- Sales parameters of the company: the warehouse of returned goods.
create table varno_ven.parametros (
  codigo_empresa         integer primary key references varno_fis.empresa,
  almoxarifado_devolucao integer
);

-- Slaughter destinations (markets) and what they require of a carcass: TIPO_DESTINO 'D' with
-- MERCADO_INTERNO = 1 is the domestic market. The flags (1 = required) say whether the
-- slaughter date must match the order's, pH, maturation, disqualification and chronology are
-- checked and labels are printed; the limits are the pH interval (plain and matured), the
-- maturation hours and the chronology months; MODELO_RASTREABILIDADE 'S', 'B' or 'N'.
create table varno_pec.destino_abate (
  id_destino_abate       integer primary key,
  descricao              varchar(100) not null,
  tipo_destino           varchar(1),
  mercado_interno        numeric(1) default 0,
  data_abate             numeric(1) default 0,
  ph                     numeric(1) default 0,
  tempo_maturacao        numeric(1) default 0,
  classificado_abate     numeric(1) default 0,
  imprime_etiqueta       numeric(1) default 0,
  layout_etiqueta        integer,
  quantidade_tempo       numeric(6),
  modelo_rastreabilidade varchar(1),
  exigencia_cronologia   numeric(1) default 0,
  mes_minino_cronologia  numeric(4),
  mes_maximo_cronologia  numeric(4),
  minimo_ph              numeric(5,2),
  limite_ph              numeric(5,2),
  minimo_ph_maturado     numeric(5,2),
  limite_ph_maturado     numeric(5,2),
  -- Slaughter destinations: the market's code.
  sigla                  varchar(10)
);

-- Sales orders and the slaughter destination of their goods.
create table varno_ven.ordem_venda (
  id_ordem_venda   integer primary key,
  id_destino_abate integer
);

-- Second copies of box labels: the reasons an operator gives for a second copy, and what the
-- second-copy dialog reads about the label's lot entry (product and material, lot, plan item
-- and weighing).
create table varno_pcp.motivo_segunda_via (
  id_motivo_segunda_via integer primary key,
  descricao             varchar(100) not null
);

create table varno_mat.material (
  codigo_material integer primary key,
  descricao       varchar(120) not null,
  -- The label layout of a material's boxes.
  id_layout_exp   integer
);

create table varno_ven.layout_exp_registro (
  id_layout_exp_registro integer primary key,
  id_layout_exp          integer not null references varno_ven.layout_exp on delete cascade,
  ordem                  integer not null,
  fixo                   numeric(1) default 0
);
create index layout_exp_registro_layout on varno_ven.layout_exp_registro (id_layout_exp, ordem);

-- TIPO 'V' a column of the data query, 'U' a column holding UTF-16 text in hexadecimal, any
-- other value constant text. FORMATO is an Oracle TO_CHAR format for numbers and dates.
create table varno_ven.layout_exp_campo (
  id_layout_exp_campo    integer primary key,
  id_layout_exp_registro integer not null references varno_ven.layout_exp_registro on delete cascade,
  ordem                  integer not null,
  tipo                   varchar(1),
  formato                varchar(60),
  tamanho                integer,
  conteudo               varchar(4000),
  nome                   varchar(60),
  elimina_espaco_vazio   numeric(1) default 0
);
create index layout_exp_campo_registro on varno_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- Oracle's TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS='',.''') as the layouts use it:
-- the group marker G prints a point and the decimal marker D a comma, whatever the server's
-- locale; the literal markers "," and "." (which Oracle does not let a format mix with G and D)
-- print as written.
create function varno_ven.to_char_nls(p_valor numeric, p_formato text) returns text
language sql stable as $$
  select case
           when p_formato ~* '(^|[^S])G|D'
             then translate(to_char(p_valor,
                                    regexp_replace(regexp_replace(p_formato, '(^|[^Ss])[Gg]', '\1,', 'g'),
                                                   '[Dd]', '.', 'g')),
                            ',.', '.,')
           else to_char(p_valor, p_formato)
         end
$$;

create table varno_pcp.familia_materia_prima (
  id_familia      integer not null references varno_pcp.familia,
  codigo_material integer not null,
  primary key (id_familia, codigo_material)
);
create index familia_materia_prima_material on varno_pcp.familia_materia_prima (codigo_material);

-- A product made of components (a child product per row).
create table varno_ven.composicao (
  sequencial_produto       integer not null,
  sequencial_produto_filho integer not null,
  primary key (sequencial_produto, sequencial_produto_filho)
);

-- Items of a technical sheet (ALTERACAO_PRODUCAO = 1: production may use a substitute) and
-- the materials that may replace an item.
create table varno_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item integer primary key,
  id_ficha_tecnica      integer not null,
  codigo_material       integer not null,
  alteracao_producao    numeric(1) default 0
);
create index ficha_tecnica_item_ficha on varno_pcp.ficha_tecnica_item (id_ficha_tecnica);

create table varno_pcp.ficha_tecnica_item_sub (
  id_ficha_tecnica_item integer not null references varno_pcp.ficha_tecnica_item,
  codigo_material       integer not null,
  primary key (id_ficha_tecnica_item, codigo_material)
);

-- Weight classes of a species.
create table varno_pec.classificacao_pesagem (
  id_classificacao_pesagem integer primary key,
  id_especie_gado          integer not null references varno_pec.especie_gado,
  descricao                varchar(100),
  peso_inicial             numeric(14,3),
  peso_final               numeric(14,3)
);
create index classificacao_pesagem_especie on varno_pec.classificacao_pesagem (id_especie_gado);
