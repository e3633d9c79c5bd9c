-- The plant database's schema baseline, part 4: the confirmation and registration of a weighing.

-- What a confirmed weighing writes: the weighing row in full, the lot entry it consumes, the
-- quarter that automatic quartering creates, the stock ledger, and the server routines the
-- station calls. Every routine takes bound arguments; none builds SQL from its input.
create sequence varno_pec.sq_pesagem_desossa start with 1000000;
create sequence varno_pcp.sq_quarteio;
create sequence varno_pcp.sq_lote_entrada start with 1000000;
create sequence varno_pcp.sq_numero_caixa;
create sequence varno_pcp.sq_conta_corrente_lote_entrada;
create sequence varno_pec.sq_registro_capote;

-- A quarter of a carcass side, made by automatic quartering at the deboning station.
create table varno_pcp.quarteio (
  id_quarteio              integer primary key,
  codigo_almoxarifado      integer,
  id_endereco_almoxarifado integer,
  sequencial_produto       integer,
  id_carcaca_pesagem       bigint,
  data_movimentacao        timestamp(0),
  peso                     numeric(14,3),
  tara                     numeric(14,3),
  usuario_criacao          varchar(63),
  id_linha_producao        integer,
  forma_pesagem            varchar(1),
  tipo_peca                integer,
  id_registro_abate        bigint,
  banda                    integer,
  origem                   varchar(1),
  nome_terminal            varchar(60),
  id_tabela_pcp            integer,
  id_lote_entrada          integer,
  data_estorno             timestamp(0),
  usuario_estorno          varchar(63),
  quarteio_gerado          numeric(1) default 0
);
create index quarteio_registro_abate on varno_pcp.quarteio (id_registro_abate, banda, tipo_peca);
create index quarteio_lote_entrada on varno_pcp.quarteio (id_lote_entrada);

-- The stock ledger: one movement of a lot entry (E entry, S exit).
create table varno_pcp.conta_corrente_lote_entrada (
  id_conta_corrente        bigint primary key default nextval('varno_pcp.sq_conta_corrente_lote_entrada'),
  data_movimento           timestamp(0) not null,
  especie_movimento        varchar(3),
  id_lote_entrada          integer,
  peso                     numeric(14,3),
  sequencial_produto       integer,
  tipo_movimento           varchar(3),
  numero_caixa             varchar(30),
  tara_total               numeric(14,3),
  tara_embalagem           numeric(14,3),
  tara_caixa               numeric(14,3),
  codigo_empresa           integer,
  id_parametro_lote        integer,
  quantidade               numeric(14,3),
  id_linha_producao        integer,
  codigo_almoxarifado      integer,
  id_endereco_almoxarifado integer,
  id_pallet                integer,
  entrada_saida            varchar(1) not null check (entrada_saida in ('E', 'S')),
  observacao               varchar(200),
  usuario                  varchar(63) not null default trim(session_user)
);
create index conta_corrente_lote_entrada_lote
  on varno_pcp.conta_corrente_lote_entrada (id_lote_entrada);

create table varno_ven.embalagem (
  id_embalagem integer primary key,
  descricao    varchar(100),
  peso         numeric(14,3)
);

create table varno_pec.registro_capote (
  id_registro_capote integer primary key default nextval('varno_pec.sq_registro_capote'),
  id_pesagem_desossa integer not null unique,
  id_registro_abate  bigint,
  banda              numeric(1),
  peso               numeric(14,3),
  data_registro      timestamp(0) not null
);

-- Automatic quartering rules: a product listed here is quartered automatically.
create table varno_pcp.regra_quarteio_automatico (
  sequencial_produto integer primary key,
  ativo              numeric(1) not null default 1
);

-- ---- replication mode and the cancellation guard ----
-- Both are settings of the transaction (set_config(..., true)): they end with the transaction
-- that set them, and a rollback undoes them, so a failed cancellation never leaves them on.
create function varno.pkg_rpl__enable_replication_mode() returns void
language plpgsql as $$
begin
  perform set_config('varno.replication_mode', '1', true);
end;
$$;

create function varno.pkg_rpl__disable_replication_mode() returns void
language plpgsql as $$
begin
  perform set_config('varno.replication_mode', '0', true);
end;
$$;

create function varno_pcp.pkg_lote_entrada__set_v_setando_expedido_cancelado(p_valor integer)
returns void language plpgsql as $$
begin
  perform set_config('varno_pcp.v_setando_expedido_cancelado', p_valor::text, true);
end;
$$;

create function varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado()
returns integer language sql stable as $$
  select coalesce(nullif(current_setting('varno_pcp.v_setando_expedido_cancelado', true), ''), '0')::integer
$$;

-- A shipped unit is cancelled only inside the bracket that says so.
create function varno_pcp.lote_entrada_guarda_cancelamento() returns trigger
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
-- Started only for a shipped unit being cancelled.
create trigger lote_entrada_guarda_cancelamento before update of cancelado on varno_pcp.lote_entrada
  for each row
  when (coalesce(new.cancelado, 0) = 1 and coalesce(old.cancelado, 0) = 0 and coalesce(old.expedido, 0) = 1)
  execute function varno_pcp.lote_entrada_guarda_cancelamento();

-- ---- stock ledger and box numbers ----
create function varno_pcp.pkg_lote_entrada__incluir_conta_corrente(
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
create function varno_pcp.pkg_lote_entrada__gera_numero_caixa(p_codigo_empresa numeric,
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
create function varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(
  p_sequencial_produto numeric) returns integer language sql stable as $$
  select case when exists (select 1 from varno_pcp.regra_quarteio_automatico r
                            where r.sequencial_produto = cast(p_sequencial_produto as integer)
                              and r.ativo = 1) then 1 else 0 end
$$;

-- Completes the automatic quartering of a carcass side: the quarter is marked generated; a side
-- is quartered once per product (a second live quarter of the same side and product is refused).
create function varno_pcp.pkg_quarteio__gerar_quarteio_automatico(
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

-- The packaging of a product: individual packaging x pieces + collective packaging x boxes.
create function varno_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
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

-- A weighing of a product weighed as a carcass cap registers its cap once; any other weighing,
-- or an id without a weighing, registers nothing.
create function varno_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa numeric)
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
create table varno_ven.item_recepcao_material (
  id_item_recepcao_material integer primary key,
  id_recepcao_produto       integer,
  codigo_material           integer
);
create index item_recepcao_material_recepcao
  on varno_ven.item_recepcao_material (id_recepcao_produto, codigo_material);

create table varno_ven.item_recepcao_produto (
  id_item_recepcao_produto  integer primary key,
  id_recepcao_produto       integer,
  sequencial_produto        integer,
  sequencial_produto_origem integer
);
create index item_recepcao_produto_recepcao
  on varno_ven.item_recepcao_produto (id_recepcao_produto, sequencial_produto);

-- The registration of one weighed piece, in one call: the composite supplier's box it read
-- (cancelled and booked), the quarter and lot entry of automatic quartering, the weighing row
-- with its number, the consumption of its lot entry and its cap. A unit is consumed only if it
-- is still in stock, checked by the statement that consumes it; a unit consumed elsewhere fails
-- the call with SQLSTATE DS001 and nothing of it stays. NUMERO is drawn under a lock of the
-- order held to the end of the transaction and is backed by a unique index. The pieces of one
-- confirmation split from one unit all point to it; the first consumes it.
create function varno_pec.pkg_pesagem_desossa__registra_pesagem(
  p_id_pesagem_desossa numeric,
  p_id_ordem_producao numeric,
  p_sequencial_produto numeric,
  p_peso numeric,
  p_id_qualidade_carcaca numeric,
  p_id_tipificacao_gado numeric,
  p_id_especie_gado numeric,
  p_id_parametro_lote numeric,
  p_dia_anterior numeric,
  p_id_local_producao numeric,
  p_forma_entrada varchar,
  p_id_lote_entrada numeric,
  p_id_endereco_almoxarifado numeric,
  p_id_registro_abate numeric,
  p_etiqueta_rastreabilidade varchar,
  p_banda numeric,
  p_tara_gancheira numeric,
  p_tara_carretilha numeric,
  p_tara_gancheira_produto numeric,
  p_tara_carretilha_produto numeric,
  p_tara_balancim numeric,
  p_nome_terminal varchar,
  p_id_recipiente_industrial numeric,
  p_peso_recipiente numeric,
  p_qtde_vara numeric,
  p_tara_total_vara numeric,
  p_atualiza_tara_gancheira numeric,
  -- the composite supplier's box
  p_produto_composto numeric,
  p_id_lote_entrada_composto numeric,
  p_especie_movimento_composicao varchar,
  p_peso_composicao numeric,
  p_tipo_movimento_composicao varchar,
  p_numero_caixa_composicao varchar,
  p_id_parametro_lote_composicao numeric,
  p_quantidade_composicao numeric,
  p_id_linha_producao_composicao numeric,
  p_codigo_almoxarifado_composicao numeric,
  -- automatic quartering
  p_insere_quarteio numeric,
  p_numero_caixa varchar,
  p_tipo_movimento varchar,
  p_especie_movimento varchar,
  p_data_validade date,
  p_tara_total numeric,
  p_tara_embalagem numeric,
  p_tara_caixa numeric,
  p_codigo_sif varchar,
  p_codigo_almoxarifado numeric,
  p_id_linha_producao numeric,
  p_id_carcaca_pesagem numeric,
  p_tara_quarteio numeric,
  p_tipo_peca numeric,
  p_id_tabela_pcp numeric,
  -- 0: an earlier piece of the same confirmation consumed the unit (it must be consumed already)
  p_consome_lote_entrada numeric,
  out id_pesagem_desossa integer,
  out numero integer,
  out id_lote_entrada integer)
language plpgsql as $$
declare
  v_agora timestamp(0) := clock_timestamp()::timestamp(0);
  v_usuario varchar := trim(session_user);
  v_id_quarteio integer;
  v_lote integer := cast(nullif(p_id_lote_entrada, 0) as integer);
  v_tabela integer := cast(nullif(p_id_tabela_pcp, 0) as integer);
  v_consumidas integer;
  v_capote boolean;
begin
  id_pesagem_desossa := coalesce(cast(p_id_pesagem_desossa as integer),
                                 nextval('varno_pec.sq_pesagem_desossa')::integer);

  -- 1. The composite supplier's box: cancelled once, and its stock movement booked.
  if coalesce(p_produto_composto, 0) = 1 then
    update varno_pcp.lote_entrada l set cancelado = 1
     where l.id_lote_entrada = cast(p_id_lote_entrada_composto as integer)
       and coalesce(l.cancelado, 0) = 0;
    get diagnostics v_consumidas = row_count;
    if v_consumidas = 0 then
      raise exception 'A caixa % já foi consumida!', p_numero_caixa_composicao using errcode = 'DS001';
    end if;
    perform varno_pcp.pkg_lote_entrada__incluir_conta_corrente(
      v_agora, p_especie_movimento_composicao, p_id_lote_entrada_composto, p_peso_composicao,
      p_sequencial_produto, p_tipo_movimento_composicao, p_numero_caixa_composicao, 0, 0, 0,
      varno.pkg_varno__get_empresa(), p_id_parametro_lote_composicao,
      p_quantidade_composicao, p_id_linha_producao_composicao, p_codigo_almoxarifado_composicao,
      0, 0, 'S', null);
  end if;

  -- 2. Automatic quartering: the quarter, its lot entry (the unit this weighing consumes).
  if coalesce(p_insere_quarteio, 0) = 1 then
    v_id_quarteio := nextval('varno_pcp.sq_quarteio');
    v_lote := nextval('varno_pcp.sq_lote_entrada');
    insert into varno_pcp.quarteio (
      id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem,
      data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,
      id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp)
    values (
      v_id_quarteio, p_codigo_almoxarifado, nullif(p_id_endereco_almoxarifado, 0), p_sequencial_produto,
      nullif(p_id_carcaca_pesagem, 0), v_agora, p_peso, p_tara_quarteio, v_usuario, p_id_linha_producao,
      'Q', p_tipo_peca, nullif(p_id_registro_abate, 0), p_banda, 'D', p_nome_terminal, v_tabela);
    insert into varno_pcp.lote_entrada (
      id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
      especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao,
      reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado,
      id_endereco_almoxarifado, quarteio, desossa, origem, data_etiqueta, nome_terminal, id_tabela_pcp,
      liberado, cancelado, expedido, id_linha_producao)
    values (
      v_lote, p_numero_caixa, v_agora::date, p_sequencial_produto, p_peso, p_tipo_movimento,
      p_especie_movimento, p_data_validade, 1, 1, p_tara_total, 0, 1,
      0, p_tara_embalagem, p_tara_caixa, v_agora::date, p_codigo_sif, p_codigo_almoxarifado,
      nullif(p_id_endereco_almoxarifado, 0), 1, 1, 'QA', v_agora, p_nome_terminal, v_tabela,
      0, 0, 0, p_id_linha_producao);
    update varno_pcp.quarteio q set id_lote_entrada = v_lote where q.id_quarteio = v_id_quarteio;
    perform varno_pcp.pkg_quarteio__gerar_quarteio_automatico(p_id_registro_abate, p_banda, v_id_quarteio,
                                                              p_sequencial_produto);
  elsif coalesce(p_atualiza_tara_gancheira, 0) = 1 and v_lote is not null then
    update varno_pcp.lote_entrada l set tara_total = coalesce(p_tara_gancheira, 0)
     where l.id_lote_entrada = v_lote;
  end if;

  -- 3. The weighing row, numbered under the order's lock (the insert's own snapshot, taken once
  -- the lock is held, sees every number committed before), and whether its product is a cap.
  perform pg_advisory_xact_lock(1200, cast(p_id_ordem_producao as integer));
  insert into varno_pec.pesagem_desossa as d (
    id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, id_qualidade_carcaca,
    id_tipificacao_gado, id_especie_gado, usuario, id_parametro_lote, data_movimento, id_local_producao,
    forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade,
    banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, tara_balancim,
    nome_terminal, id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara)
  values (
    id_pesagem_desossa,
    (select coalesce(max(n.numero), 0) + 1 from varno_pec.pesagem_desossa n
      where n.id_ordem_producao = cast(p_id_ordem_producao as integer)),
    p_peso, p_id_ordem_producao, p_sequencial_produto, p_id_qualidade_carcaca,
    p_id_tipificacao_gado, p_id_especie_gado, v_usuario, p_id_parametro_lote,
    case when coalesce(p_dia_anterior, 0) = 1 then v_agora - interval '1 day' else v_agora end,
    p_id_local_producao, coalesce(nullif(p_forma_entrada, ''), 'B'), v_lote,
    nullif(p_id_endereco_almoxarifado, 0), nullif(p_id_registro_abate, 0), nullif(p_etiqueta_rastreabilidade, ''),
    p_banda, coalesce(p_tara_gancheira, 0), coalesce(p_tara_carretilha, 0),
    coalesce(p_tara_gancheira_produto, 0), coalesce(p_tara_carretilha_produto, 0), p_tara_balancim,
    p_nome_terminal, p_id_recipiente_industrial, p_peso_recipiente, p_qtde_vara, p_tara_total_vara)
  returning d.numero,
            exists (select 1 from varno_ven.produto p
                     where p.sequencial_produto = d.sequencial_produto and coalesce(p.capote, 0) = 1)
       into numero, v_capote;

  -- 4. The lot entry is consumed, in the replication-mode bracket; only a unit still in stock.
  if v_lote is not null and coalesce(p_consome_lote_entrada, 1) = 0 then
    if not exists (select 1 from varno_pcp.lote_entrada l where l.id_lote_entrada = v_lote and l.cancelado = 1) then
      raise exception 'Unidade de estoque % não consumida pela confirmação!', v_lote using errcode = 'P0001';
    end if;
  elsif v_lote is not null then
    -- The replication mode and the cancellation guard are settings of the transaction: a failure
    -- here undoes them with the statement's transaction or savepoint, so no handler resets them.
    perform set_config('varno.replication_mode', '1', true),
            set_config('varno_pcp.v_setando_expedido_cancelado', '1', true);
    update varno_pcp.lote_entrada l
       set data_cancelamento = v_agora::date, usuario_cancelamento = v_usuario, cancelado = 1
     where l.id_lote_entrada = v_lote
       and coalesce(l.cancelado, 0) = 0;
    get diagnostics v_consumidas = row_count;
    if v_consumidas = 0 then
      if exists (select 1 from varno_pcp.lote_entrada l where l.id_lote_entrada = v_lote) then
        raise exception 'Esta unidade de estoque já foi consumida por outra pesagem!' using errcode = 'DS001';
      end if;
      raise exception 'Unidade de estoque % não encontrada!', v_lote using errcode = 'DS001';
    end if;
    perform set_config('varno.replication_mode', '0', true),
            set_config('varno_pcp.v_setando_expedido_cancelado', '0', true);
  end if;
  id_lote_entrada := v_lote;

  if v_capote then
    perform varno_pec.pkg_pesagem_desossa__inserir_registro_capote(id_pesagem_desossa);
  end if;
end;
$$;
