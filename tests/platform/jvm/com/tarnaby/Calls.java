package com.tarnaby;

import java.util.*;

/** The calls that have arrived, as "method[arguments]". */
public class Calls {
    public static final List<String> seen = new ArrayList<>();

    static void note(Object... arguments) {
        seen.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
    }
}
