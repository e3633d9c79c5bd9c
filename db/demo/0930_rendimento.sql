-- The plant keeps yield control off as 0 (1 turns it on): the first load wrote 'S'.
update varno.config_varno set utiliza_rendimento = '0' where utiliza_rendimento = 'S';
