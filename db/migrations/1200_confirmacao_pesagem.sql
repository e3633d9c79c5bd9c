-- What a confirmed weighing writes: the weighing row in full, the lot entry it consumes, the
-- quarter that automatic quartering creates, the stock ledger, and the server routines the
-- station calls. Every routine takes bound arguments; none builds SQL from its input.

create sequence if not exists varno_pec.sq_pesagem_desossa start with 1000000;
create sequence if not exists varno_pcp.sq_quarteio;
create sequence if not exists varno_pcp.sq_lote_entrada start with 1000000;
create sequence if not exists varno_pcp.sq_numero_caixa;
create sequence if not exists varno_pcp.sq_conta_corrente_lote_entrada;
create sequence if not exists varno_pec.sq_registro_capote;

-- The weighing row: one registered piece of a production order.
alter table varno_pec.pesagem_desossa
  add column if not exists numero integer,
  add column if not exists peso numeric(14,3),
  add column if not exists sequencial_produto integer,
  add column if not exists id_qualidade_carcaca integer,
  add column if not exists id_tipificacao_gado integer,
  add column if not exists id_especie_gado integer,
  add column if not exists usuario varchar(63),
  add column if not exists id_parametro_lote integer,
  add column if not exists id_local_producao integer,
  add column if not exists forma_entrada varchar(1),
  add column if not exists id_lote_entrada integer,
  add column if not exists id_endereco_almoxarifado integer,
  add column if not exists id_registro_abate integer,
  add column if not exists etiqueta_rastreabilidade varchar(40),
  add column if not exists banda numeric(1),
  add column if not exists tara_gancheira numeric(14,3),
  add column if not exists tara_carretilha numeric(14,3),
  add column if not exists tara_gancheira_produto numeric(14,3),
  add column if not exists tara_carretilha_produto numeric(14,3),
  add column if not exists tara_balancim numeric(14,3),
  add column if not exists id_recipiente_industrial integer,
  add column if not exists peso_recipiente numeric(14,3),
  add column if not exists qtde_vara integer,
  add column if not exists tara_total_vara numeric(14,3);
-- A weighing's number is unique in its order; the registration draws it under a lock.
create unique index if not exists pesagem_desossa_ordem_numero
  on varno_pec.pesagem_desossa (id_ordem_producao, numero);

-- The stock unit a weighing consumes (cancels), or that automatic quartering creates.
alter table varno_pcp.lote_entrada
  add column if not exists cancelado numeric(1) default 0,
  add column if not exists data_cancelamento date,
  add column if not exists usuario_cancelamento varchar(63),
  add column if not exists expedido numeric(1) default 0,
  add column if not exists sequencial_produto integer,
  add column if not exists peso numeric(14,3),
  add column if not exists quantidade numeric(14,3),
  add column if not exists tara_total numeric(14,3),
  add column if not exists tipo_movimento varchar(3),
  add column if not exists especie_movimento varchar(3),
  add column if not exists data_validade date,
  add column if not exists tipo_embalagem integer,
  add column if not exists reimpressao numeric(1) default 0,
  add column if not exists producao numeric(1) default 0,
  add column if not exists reprocessamento numeric(1) default 0,
  add column if not exists tara_embalagem numeric(14,3),
  add column if not exists tara_caixa numeric(14,3),
  add column if not exists data_impressa date,
  add column if not exists codigo_sif varchar(10),
  add column if not exists codigo_almoxarifado integer,
  add column if not exists id_endereco_almoxarifado integer,
  add column if not exists quarteio numeric(1) default 0,
  add column if not exists desossa numeric(1) default 0,
  add column if not exists origem varchar(2),
  add column if not exists data_etiqueta timestamp(0),
  add column if not exists liberado numeric(1) default 1,
  add column if not exists id_parametro_lote integer,
  add column if not exists id_linha_producao integer;
create index if not exists lote_entrada_numero_caixa on varno_pcp.lote_entrada (numero_caixa);

-- A quarter of a carcass side, made by automatic quartering at the deboning station.
create table if not exists varno_pcp.quarteio (
  id_quarteio integer primary key
);
alter table varno_pcp.quarteio
  add column if not exists codigo_almoxarifado integer,
  add column if not exists id_endereco_almoxarifado integer,
  add column if not exists sequencial_produto integer,
  add column if not exists id_carcaca_pesagem bigint,
  add column if not exists data_movimentacao timestamp(0),
  add column if not exists peso numeric(14,3),
  add column if not exists tara numeric(14,3),
  add column if not exists usuario_criacao varchar(63),
  add column if not exists id_linha_producao integer,
  add column if not exists forma_pesagem varchar(1),
  add column if not exists tipo_peca integer,
  add column if not exists id_registro_abate bigint,
  add column if not exists banda integer,
  add column if not exists origem varchar(1),
  add column if not exists nome_terminal varchar(60),
  add column if not exists id_tabela_pcp integer,
  add column if not exists id_lote_entrada integer,
  add column if not exists data_estorno timestamp(0),
  add column if not exists usuario_estorno varchar(63),
  add column if not exists quarteio_gerado numeric(1) default 0;
create index if not exists quarteio_registro_abate on varno_pcp.quarteio (id_registro_abate, banda, tipo_peca);
create index if not exists quarteio_lote_entrada on varno_pcp.quarteio (id_lote_entrada);

-- The stock ledger: one movement of a lot entry (E entry, S exit).
create table if not exists varno_pcp.conta_corrente_lote_entrada (
  id_conta_corrente      bigint primary key default nextval('varno_pcp.sq_conta_corrente_lote_entrada'),
  data_movimento         timestamp(0) not null,
  especie_movimento      varchar(3),
  id_lote_entrada        integer,
  peso                   numeric(14,3),
  sequencial_produto     integer,
  tipo_movimento         varchar(3),
  numero_caixa           varchar(30),
  tara_total             numeric(14,3),
  tara_embalagem         numeric(14,3),
  tara_caixa             numeric(14,3),
  codigo_empresa         integer,
  id_parametro_lote      integer,
  quantidade             numeric(14,3),
  id_linha_producao      integer,
  codigo_almoxarifado    integer,
  id_endereco_almoxarifado integer,
  id_pallet              integer,
  entrada_saida          varchar(1) not null check (entrada_saida in ('E', 'S')),
  observacao             varchar(200),
  usuario                varchar(63) not null default trim(session_user)
);
create index if not exists conta_corrente_lote_entrada_lote
  on varno_pcp.conta_corrente_lote_entrada (id_lote_entrada);

-- Products weighed as a carcass cap register the cap of their weighing.
alter table varno_ven.produto
  add column if not exists capote numeric(1) default 0,
  add column if not exists dias_validade integer,
  add column if not exists embalagem_individual integer,
  add column if not exists embalagem_coletiva integer;
create table if not exists varno_ven.embalagem (
  id_embalagem integer primary key,
  descricao    varchar(100),
  peso         numeric(14,3)
);
create table if not exists varno_pec.registro_capote (
  id_registro_capote  integer primary key default nextval('varno_pec.sq_registro_capote'),
  id_pesagem_desossa  integer not null unique,
  id_registro_abate   integer,
  banda               numeric(1),
  peso                numeric(14,3),
  data_registro       timestamp(0) not null
);

-- Automatic quartering rules: a product listed here is quartered automatically.
create table if not exists varno_pcp.regra_quarteio_automatico (
  sequencial_produto integer primary key,
  ativo              numeric(1) not null default 1
);
alter table varno.config_varno
  add column if not exists gerar_estoque_abate varchar(1);

-- ---- replication mode and the cancellation guard ----
-- Both are settings of the transaction (set_config(..., true)): they end with the transaction
-- that set them, and a rollback undoes them, so a failed cancellation never leaves them on.

create or replace function varno.pkg_rpl__enable_replication_mode() returns void
language plpgsql as $$
begin
  perform set_config('varno.replication_mode', '1', true);
end;
$$;

create or replace function varno.pkg_rpl__disable_replication_mode() returns void
language plpgsql as $$
begin
  perform set_config('varno.replication_mode', '0', true);
end;
$$;

create or replace function varno_pcp.pkg_lote_entrada__set_v_setando_expedido_cancelado(p_valor integer)
returns void language plpgsql as $$
begin
  perform set_config('varno_pcp.v_setando_expedido_cancelado', p_valor::text, true);
end;
$$;

create or replace function varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado()
returns integer language sql stable as $$
  select coalesce(nullif(current_setting('varno_pcp.v_setando_expedido_cancelado', true), ''), '0')::integer
$$;

-- A shipped unit is cancelled only inside the bracket that says so.
create or replace function varno_pcp.lote_entrada_guarda_cancelamento() returns trigger
language plpgsql as $$
begin
  if coalesce(new.cancelado, 0) = 1 and coalesce(old.cancelado, 0) = 0 and coalesce(old.expedido, 0) = 1
     and varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado() <> 1 then
    raise exception 'A unidade de estoque % já foi expedida e não pode ser cancelada!', old.numero_caixa
      using errcode = 'P0001';
  end if;
  return new;
end;
$$;
drop trigger if exists lote_entrada_guarda_cancelamento on varno_pcp.lote_entrada;
create trigger lote_entrada_guarda_cancelamento before update of cancelado on varno_pcp.lote_entrada
  for each row execute function varno_pcp.lote_entrada_guarda_cancelamento();

-- ---- stock ledger and box numbers ----

create or replace function varno_pcp.pkg_lote_entrada__incluir_conta_corrente(
  p_data_movimento timestamp, p_especie_movimento varchar, p_id_lote_entrada numeric, p_peso numeric,
  p_sequencial_produto numeric, p_tipo_movimento varchar, p_numero_caixa varchar,
  p_tara_total numeric, p_tara_embalagem numeric, p_tara_caixa numeric, p_codigo_empresa numeric,
  p_id_parametro_lote numeric, p_quantidade numeric, p_id_linha_producao numeric,
  p_codigo_almoxarifado numeric, p_id_endereco_almoxarifado numeric, p_id_pallet numeric,
  p_entrada_saida varchar, p_observacao varchar)
returns bigint language plpgsql as $$
declare
  v_id bigint;
begin
  insert into varno_pcp.conta_corrente_lote_entrada (
    data_movimento, especie_movimento, id_lote_entrada, peso, sequencial_produto, tipo_movimento,
    numero_caixa, tara_total, tara_embalagem, tara_caixa, codigo_empresa, id_parametro_lote,
    quantidade, id_linha_producao, codigo_almoxarifado, id_endereco_almoxarifado, id_pallet,
    entrada_saida, observacao)
  values (
    coalesce(p_data_movimento, localtimestamp(0)), p_especie_movimento, p_id_lote_entrada, p_peso,
    p_sequencial_produto, p_tipo_movimento, p_numero_caixa, p_tara_total, p_tara_embalagem, p_tara_caixa,
    p_codigo_empresa, nullif(p_id_parametro_lote, 0), p_quantidade, p_id_linha_producao,
    p_codigo_almoxarifado, nullif(p_id_endereco_almoxarifado, 0), nullif(p_id_pallet, 0),
    p_entrada_saida, p_observacao)
  returning id_conta_corrente into v_id;
  return v_id;
end;
$$;

-- A new box number: the next value of the box sequence in the company's pattern (digits '0'
-- and '#', other characters kept; "00000000" without one), followed by the line as three
-- digits when the company prints it.
create or replace function varno_pcp.pkg_lote_entrada__gera_numero_caixa(p_codigo_empresa numeric,
                                                                         p_id_linha_producao numeric)
returns varchar language plpgsql as $$
declare
  v_formato varchar;
  v_imprime numeric;
  v_numero varchar;
begin
  select nullif(trim(p.formato_numero_caixa), ''), coalesce(p.imprime_empresa, 0)
    into v_formato, v_imprime
    from varno_pcp.parametro_numero_etiqueta p
   where p.codigo_empresa = cast(p_codigo_empresa as integer);
  v_numero := to_char(nextval('varno_pcp.sq_numero_caixa'),
                      'FM' || replace(coalesce(v_formato, '00000000'), '#', '9'));
  if coalesce(v_imprime, 0) = 1 then
    v_numero := v_numero || to_char(coalesce(p_id_linha_producao, 0), 'FM000');
  end if;
  return v_numero;
end;
$$;

-- ---- automatic quartering ----

create or replace function varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(
  p_sequencial_produto numeric) returns integer language sql stable as $$
  select case when exists (select 1 from varno_pcp.regra_quarteio_automatico r
                            where r.sequencial_produto = cast(p_sequencial_produto as integer)
                              and r.ativo = 1) then 1 else 0 end
$$;

-- Completes the automatic quartering of a carcass side: the quarter is marked generated; a side
-- is quartered once per product (a second live quarter of the same side and product is refused).
create or replace function varno_pcp.pkg_quarteio__gerar_quarteio_automatico(
  p_id_registro_abate numeric, p_banda numeric, p_id_quarteio numeric, p_sequencial_produto numeric)
returns void language plpgsql as $$
begin
  if p_id_registro_abate is not null and exists (
       select 1 from varno_pcp.quarteio q
        where q.id_registro_abate = cast(p_id_registro_abate as bigint)
          and q.banda is not distinct from p_banda
          and q.sequencial_produto = cast(p_sequencial_produto as integer)
          and q.id_quarteio <> cast(p_id_quarteio as integer)
          and q.quarteio_gerado = 1 and q.data_estorno is null) then
    raise exception 'O quarteio automático desta banda já foi gerado para o produto!' using errcode = 'P0001';
  end if;
  update varno_pcp.quarteio set quarteio_gerado = 1 where id_quarteio = cast(p_id_quarteio as integer);
  if not found then
    raise exception 'Quarteio % não encontrado!', p_id_quarteio using errcode = 'P0001';
  end if;
end;
$$;

-- ---- packaging tare ----

-- The packaging of a product: individual packaging x pieces + collective packaging x boxes.
create or replace function varno_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
                                                        p_qtd_pc numeric, p_qtd_cx numeric)
returns numeric language sql stable as $$
  select coalesce(p_peso, 0)
         + coalesce((select e.peso from varno_ven.embalagem e where e.id_embalagem = p.embalagem_individual), 0)
           * coalesce(p_qtd_pc, 0)
         + coalesce((select e.peso from varno_ven.embalagem e where e.id_embalagem = p.embalagem_coletiva), 0)
           * coalesce(p_qtd_cx, 0)
    from varno_ven.produto p
   where p.sequencial_produto = cast(p_sequencial_produto as integer)
$$;

-- ---- cap registration ----

-- A weighing of a product weighed as a carcass cap registers its cap once; any other weighing,
-- or an id without a weighing, registers nothing.
create or replace function varno_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa numeric)
returns void language plpgsql as $$
begin
  insert into varno_pec.registro_capote (id_pesagem_desossa, id_registro_abate, banda, peso, data_registro)
  select d.id_pesagem_desossa, d.id_registro_abate, d.banda, d.peso, d.data_movimento
    from varno_pec.pesagem_desossa d
    join varno_ven.produto p on p.sequencial_produto = d.sequencial_produto
   where d.id_pesagem_desossa = cast(p_id_pesagem_desossa as integer)
     and coalesce(p.capote, 0) = 1
  on conflict (id_pesagem_desossa) do nothing;
end;
$$;

-- ---- receptions that feed an order ----
-- The items of a reception: by raw material, or by product.
create table if not exists varno_ven.item_recepcao_material (
  id_item_recepcao_material integer primary key
);
alter table varno_ven.item_recepcao_material
  add column if not exists id_recepcao_produto integer,
  add column if not exists codigo_material integer;
create index if not exists item_recepcao_material_recepcao
  on varno_ven.item_recepcao_material (id_recepcao_produto, codigo_material);
create table if not exists varno_ven.item_recepcao_produto (
  id_item_recepcao_produto integer primary key
);
alter table varno_ven.item_recepcao_produto
  add column if not exists id_recepcao_produto integer,
  add column if not exists sequencial_produto integer;
create index if not exists item_recepcao_produto_recepcao
  on varno_ven.item_recepcao_produto (id_recepcao_produto, sequencial_produto);

-- The yield reference of a family: the piece type whose raw materials it groups (1 hindquarter,
-- 2 "PA", 3 forequarter).
alter table varno_pcp.familia
  add column if not exists referencia_rastreabilidade integer;

-- An order whose raw material must be production leftovers.
alter table varno_pcp.ordem_producao
  add column if not exists sobra numeric(1) default 0;
