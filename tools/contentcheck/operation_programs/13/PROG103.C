#include <stdio.h>

int fun(char *s)
{

}

main()
{ char *s[3]={"  how   many words  are here ","C","   "};
  int i;
  for(i=0;i<3;i++)
    printf("\"%s\": %d\n",s[i],fun(s[i]));
}
