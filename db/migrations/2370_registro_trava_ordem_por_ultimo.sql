-- The registration holds its order's numbering lock from the moment it takes it to its commit, and
-- every station of the order queues behind it: the lock is taken last, right before the weighing's
-- insert, once the unit read is consumed (a unit another station is consuming is waited for
-- without holding the order). Only the cap's record, which needs the weighing row, follows.
create or replace function varno_pec.pkg_pesagem_desossa__registra_pesagem(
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
  p_tipo_movimento_composicao integer,
  p_numero_caixa_composicao varchar,
  p_id_parametro_lote_composicao numeric,
  p_quantidade_composicao numeric,
  p_id_linha_producao_composicao numeric,
  p_codigo_almoxarifado_composicao numeric,
  -- automatic quartering
  p_insere_quarteio numeric,
  p_numero_caixa varchar,
  p_tipo_movimento integer,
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
  v_composto integer;
  v_lote_quarteio integer;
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
    v_composto := cast(p_id_lote_entrada_composto as integer);
    perform varno_pcp.pkg_lote_entrada__incluir_conta_corrente(
      v_agora, p_especie_movimento_composicao, p_id_lote_entrada_composto, p_peso_composicao,
      p_sequencial_produto, p_tipo_movimento_composicao, p_numero_caixa_composicao, 0, 0, 0,
      varno.pkg_varno__get_empresa(), p_id_parametro_lote_composicao,
      p_quantidade_composicao, p_id_linha_producao_composicao, p_codigo_almoxarifado_composicao,
      0, 0, 'S', null);
  end if;

  -- 2. Automatic quartering: the quarter and its lot entry, which is the unit this weighing
  -- consumes unless it was given one (the unit read at the station).
  if coalesce(p_insere_quarteio, 0) = 1 then
    v_id_quarteio := nextval('varno_pcp.sq_quarteio');
    v_lote_quarteio := nextval('varno_pcp.sq_lote_entrada');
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
      v_lote_quarteio, p_numero_caixa, v_agora::date, p_sequencial_produto, p_peso, p_tipo_movimento,
      p_especie_movimento, p_data_validade, 1, 1, p_tara_total, 0, 1,
      0, p_tara_embalagem, p_tara_caixa, v_agora::date, p_codigo_sif, p_codigo_almoxarifado,
      nullif(p_id_endereco_almoxarifado, 0), 1, 1, 'QA', v_agora, p_nome_terminal, v_tabela,
      0, 0, 0, p_id_linha_producao);
    update varno_pcp.quarteio q set id_lote_entrada = v_lote_quarteio where q.id_quarteio = v_id_quarteio;
    v_lote := coalesce(v_lote, v_lote_quarteio);
    perform varno_pcp.pkg_quarteio__gerar_quarteio_automatico(p_id_registro_abate, p_banda, v_id_quarteio,
                                                              p_sequencial_produto);
  elsif coalesce(p_atualiza_tara_gancheira, 0) = 1 and v_lote is not null then
    update varno_pcp.lote_entrada l set tara_total = coalesce(p_tara_gancheira, 0)
     where l.id_lote_entrada = v_lote;
  end if;

  -- 3. The lot entry is consumed, in the replication-mode bracket; only a unit still in stock. A unit
  -- that another station is consuming is waited for here, before the order's lock is asked for.
  if v_lote is not null and coalesce(p_consome_lote_entrada, 1) = 0 then
    if not exists (select 1 from varno_pcp.lote_entrada l where l.id_lote_entrada = v_lote and l.cancelado = 1) then
      raise exception 'Unidade de estoque % não consumida pela confirmação!', v_lote using errcode = 'P0001';
    end if;
  elsif v_lote is not null then
    -- The replication mode and the cancellation guard are settings of the transaction: a failure
    -- here undoes them with the statement's transaction or savepoint, so no handler resets them.
    perform set_config('varno.replication_mode', '1', true),
            set_config('varno_pcp.v_setando_expedido_cancelado', '1', true);
    -- The composite box that step 1 consumed is this unit: it is completed, not consumed twice.
    update varno_pcp.lote_entrada l
       set data_cancelamento = v_agora::date, usuario_cancelamento = v_usuario, cancelado = 1
     where l.id_lote_entrada = v_lote
       and (coalesce(l.cancelado, 0) = 0 or l.id_lote_entrada = v_composto);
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
  -- 4. The weighing row, numbered under the order's lock (the insert's own snapshot, taken once
  -- the lock is held, sees every number committed before), and whether its product is a cap. The
  -- lock is the last thing taken: everything else of the registration ran before it.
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

  id_lote_entrada := v_lote;

  if v_capote then
    perform varno_pec.pkg_pesagem_desossa__inserir_registro_capote(id_pesagem_desossa);
  end if;
end;
$$;
